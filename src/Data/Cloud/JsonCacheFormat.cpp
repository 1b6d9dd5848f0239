/*
 * Turns a cache's entries into JSON text and back. `Encode` follows the map's order, so equal
 * entries give equal text, and its entity pointers must not be null.
 */
#include "Data/Cloud/JsonCacheFormat.h"

#include "Data/Documents/UserFirestoreAdapter.h"
#include "Engine/Core/Json.h"
#include "Learning/Storage/LearningDocuments.h"

namespace Brindle {

template <class Entity>
std::string JsonCacheFormat<Entity>::Encode(const Entries& entries) {
    Json pairs = Json::array();
    for (const auto& [key, entity] : entries) {
        pairs.push_back(Json::array({key, Json(*entity)}));
    }
    return DumpJson(pairs);
}

template <class Entity>
auto JsonCacheFormat<Entity>::Decode(std::string_view bytes) -> Entries {
    // The parser's own message would quote the cache, which may describe the child.
    const std::optional<Json> pairs = TryParseJson(bytes);
    if (!pairs || !pairs->is_array()) {
        throw std::runtime_error("it is no JSON array");
    }
    Entries entries;
    // A pair that is too short or holds the wrong types throws from the JSON library, so the cache
    // is refused as a whole.
    for (const Json& pair : *pairs) {
        entries.try_emplace(pair.at(0).get<std::string>(), std::make_shared<Entity>(pair.at(1).get<Entity>()));
    }
    return entries;
}

// The template bodies are visible only in this file, so a new entity needs a line here to link.
template struct JsonCacheFormat<UserEntity>;
template struct JsonCacheFormat<LanguageNodeEntity>;
template struct JsonCacheFormat<MiniGameLearningInfoEntity>;

} // namespace Brindle
