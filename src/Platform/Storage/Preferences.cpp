/*
 * Keeps typed values in memory in front of one file for each key. Getters go through Find, which
 * reads and decodes the file on the first use of a key and then answers from _known, where an
 * empty entry stands for a key known to be missing. Setters go through Store, which encodes the
 * value, queues the file write and updates the same map.
 */
#include "Platform/Storage/Preferences.h"

#include "Engine/Core/Text.h"
#include "Platform/Storage/FileStore.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

// A file is "int 7\n", "float 0.5\n", or "string 5\n" followed by that many bytes. Texts are stored raw because some
// are megabytes long, and every form shows when it has been cut short.
constexpr std::string_view Folder = "Preferences";

struct Encoder {
    std::string operator()(int value) const { return fmt::format("int {}\n", value); }
    std::string operator()(float value) const { return fmt::format("float {}\n", value); }
    std::string operator()(const std::string& value) const { return fmt::format("string {}\n", value.size()) + value; }
};

template <typename Number>
std::optional<Number> NumberAfter(std::string_view prefix, std::string_view line) {
    return line.starts_with(prefix) ? ParseNumber<Number>(line.substr(prefix.size())) : std::nullopt;
}

// In "string 5", a line break and "hello", the rest has the promised 5 bytes. Cut to "hel" it has
// 3, no other prefix fits, and the result is empty. Without a line break nothing is accepted.
std::optional<std::variant<int, float, std::string>> Decode(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = bytes.substr(0, lineEnd);
    const std::string_view rest = bytes.substr(lineEnd + 1);
    if (NumberAfter<std::size_t>("string ", line) == rest.size()) {
        return std::string(rest);
    }
    if (const auto number = NumberAfter<int>("int ", line)) {
        return *number;
    }
    return NumberAfter<float>("float ", line);
}

// Nothing is converted between types: a stored integer that is asked for as a float gives the
// fallback.
template <typename T>
T ValueOr(const auto& stored, T fallback) {
    return stored && std::holds_alternative<T>(*stored) ? std::get<T>(*stored) : fallback;
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return Find(key).has_value();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return ValueOr(Find(key), fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ValueOr(Find(key), fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return ValueOr(Find(key), std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Store(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    _files.Delete(FileStore::NameFor(Folder, key));
    // The empty entry stays, so later lookups know that the key is missing without asking the file
    // store.
    _known[std::string(key)].reset();
}

void Preferences::DeleteAll() {
    _files.Delete(Folder);
    // The next lookup of a key goes to the file store, which already takes the queued delete into
    // account.
    _known.clear();
}

// The reference points into the map, whose entries do not move, so it lasts until DeleteAll clears
// them.
const std::optional<Preferences::Value>& Preferences::Find(std::string_view key) {
    if (const auto known = _known.find(key); known != _known.end()) {
        return known->second;
    }
    const std::string name = FileStore::NameFor(Folder, key);
    const std::optional<std::string> bytes = _files.Read(name);
    std::optional<Value> value = bytes ? Decode(*bytes) : std::nullopt;
    // Bytes that do not decode are kept under another name, and the key is then remembered as
    // missing.
    if (bytes && !value) {
        _files.KeepAside(name, "it is no whole preference");
    }
    return _known.emplace(key, std::move(value)).first->second;
}

void Preferences::Store(std::string_view key, Value value) {
    // Looking first keeps a damaged file aside instead of overwriting it.
    Find(key);
    // Encoding must come before the move below, which empties the value.
    _files.Write(FileStore::NameFor(Folder, key), std::visit(Encoder(), value));
    _known[std::string(key)] = std::move(value);
}

} // namespace Brindle
