#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Brindle {

class Preferences;

/// The stored text of one cache: Base64, under a preference key.
class CacheText {
public:
    using Decoder = std::function<void(std::string_view bytes)>;

    CacheText(Preferences& preferences, std::string key) : _preferences(preferences), _key(std::move(key)) {}

    /// Hands the stored bytes, if there are any, to `decode`. A text that does not decode is logged.
    void Load(const Decoder& decode) const;
    /// As `Load`, with the app's seed in place of a text that is missing, damaged or stored for another seed.
    void LoadOrSeed(const Decoder& decode, const std::function<bool()>& isEmpty);
    void Store(std::string_view bytes) const;

private:
    void Decode(std::string_view text, const Decoder& decode) const;
    std::string SeedHashKey() const { return _key + ".Seed"; }

    Preferences& _preferences;
    std::string _key;
    std::string _seedHash;
};

/// Whether a cache starts from the app's own content, "OfflineCache/" and its key, when nothing is stored.
enum class CacheSeed { None, Offline };

/// Keeps the results of cloud reads on the device, so that a repository can answer at once. It loads when it is made,
/// and is written only by `Store`. `Format` has `Encode(entries)` and `Decode(bytes)`, which throws on any mistake.
template <class Value, class Format>
class RemoteRequestCache {
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    RemoteRequestCache(Preferences& preferences, std::string key, CacheSeed seed = CacheSeed::None)
        : _text(preferences, std::move(key)) {
        const auto decode = [this](std::string_view bytes) { _entries = Format::Decode(bytes); };
        if (seed == CacheSeed::Offline) {
            _text.LoadOrSeed(decode, [this] { return IsEmpty(); });
        } else {
            _text.Load(decode);
        }
    }

    bool TryAdd(const std::string& key, Value value) { return _entries.try_emplace(key, std::move(value)).second; }
    void AddOrUpdate(const std::string& key, Value value) { _entries.insert_or_assign(key, std::move(value)); }
    /// Null when there is none.
    Value* TryGetValue(std::string_view key) {
        const auto found = _entries.find(key);
        return found != _entries.end() ? &found->second : nullptr;
    }
    /// In the order of the keys.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& [key, value] : _entries) {
            values.push_back(value);
        }
        return values;
    }
    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

    void Store() const { _text.Store(Format::Encode(_entries)); }

private:
    CacheText _text;
    Entries _entries;
};

} // namespace Brindle
