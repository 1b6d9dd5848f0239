/*
 * Keeps the text of one cache in the preferences as Base64 and, for a cache with a seed, stores
 * beside it the hash of that seed. At the next load the hash decides whether the stored text still
 * counts.
 */
#include "Data/Cloud/RemoteRequestCache.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Preferences.h"

#include <fmt/format.h>

namespace Brindle {

void CacheText::Load(const Decoder& decode) const {
    Decode(_preferences.GetString(_key), decode);
}

void CacheText::LoadOrSeed(const Decoder& decode, const std::function<bool()>& isEmpty) {
    const std::string seedPath = "OfflineCache/" + _key;
    const std::string seed = Assets::HasFile(seedPath) ? Assets::GetText(seedPath) : "";
    _seedHash = Crypto::Sha256Hex(seed);
    // When the app comes with another seed, the hashes differ and the stored text is skipped, so
    // the new seed fills the cache.
    if (_preferences.GetString(SeedHashKey()) == _seedHash) {
        Load(decode);
    }
    if (isEmpty()) {
        Decode(seed, decode);
    }
    if (isEmpty()) {
        Log::Error("Couldn't load offline cache for: " + _key);
    }
}

void CacheText::Store(std::string_view bytes) const {
    _preferences.SetString(_key, Base64::Encode(bytes));
    // It comes second, so that old content never carries the new hash.
    if (!_seedHash.empty()) {
        _preferences.SetString(SeedHashKey(), _seedHash);
    }
}

void CacheText::Decode(std::string_view text, const Decoder& decode) const {
    if (text.empty()) {
        return;
    }
    // Errors of the format end here too. The entries are then still empty, which is how
    // `LoadOrSeed` knows to turn to the seed.
    try {
        decode(Base64::Decode(text));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The cache {} is damaged and counts as missing: {}", _key, error.what()));
    }
}

} // namespace Brindle
