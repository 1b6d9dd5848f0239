#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Json.h"

#include <string>
#include <vector>

namespace Brindle::Garden {

/// How one word looks and sounds in a pick-an-object game.
struct WordAssetsItem {
    std::string Word;
    /// The looks of the objects to drag; never empty.
    std::vector<Sprite> InteractableSprites;
    /// What the character's bubble shows while it asks for the word.
    Sprite DialogItemSprite;
    AudioClip VoiceOver;

    const Sprite& GetRandomInteractableSprite() const;
};

/// Every word the game can ask for.
struct WordAssetsDatabaseScriptableObject {
    static constexpr char File[] = "garden/words.json";

    std::vector<WordAssetsItem> WordAssetsItems;

    /// Exact and case-sensitive; null when the word has no assets.
    const WordAssetsItem* GetWordAssetsItemForWord(const std::string& word) const;

    /// Reads the names only: pictures and clips are loaded when first used.
    static WordAssetsDatabaseScriptableObject FromJson(const Json& json);
    static WordAssetsDatabaseScriptableObject Load();
};

} // namespace Brindle::Garden
