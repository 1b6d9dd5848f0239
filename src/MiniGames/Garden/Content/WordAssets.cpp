/*
 * Builds the garden's word database from JSON, loading each word's sprites and voice-over, and
 * then serves lookups by word. The entries live in the database, so whatever a lookup returns is
 * good only as long as the database is.
 */
#include "MiniGames/Garden/Content/WordAssets.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Brindle::Garden {

const Sprite& WordAssetsItem::GetRandomInteractableSprite() const {
    // With three sprites the valid indices are 0 to 2, and at() throws on anything else. An empty
    // list has no valid index, so a word needs at least one sprite before this is called.
    return InteractableSprites.at(Random::Range(0, static_cast<int>(InteractableSprites.size())));
}

const WordAssetsItem* WordAssetsDatabaseScriptableObject::GetWordAssetsItemForWord(const std::string& word) const {
    // An exact, case-sensitive match; the first entry wins if a word appears twice, and an unknown
    // word gives null.
    const auto found = std::ranges::find(WordAssetsItems, word, &WordAssetsItem::Word);
    return found == WordAssetsItems.end() ? nullptr : &*found;
}

WordAssetsDatabaseScriptableObject WordAssetsDatabaseScriptableObject::FromJson(const Json& json) {
    WordAssetsDatabaseScriptableObject database;
    // Each key is read with at(), so a missing one is an error and not a blank field.
    for (const Json& entry : json.at("Words")) {
        WordAssetsItem item;
        item.Word = entry.at("Word").get<std::string>();
        for (const Json& sprite : entry.at("InteractableSprites")) {
            item.InteractableSprites.push_back(Assets::GetSprite(sprite.get<std::string>()));
        }
        item.DialogItemSprite = Assets::GetSprite(entry.at("DialogItemSprite").get<std::string>());
        item.VoiceOver = AudioClip::Load(entry.at("VoiceOver").get<std::string>());
        database.WordAssetsItems.push_back(std::move(item));
    }
    return database;
}

WordAssetsDatabaseScriptableObject WordAssetsDatabaseScriptableObject::Load() {
    return FromJson(Assets::GetJson(File));
}

} // namespace Brindle::Garden
