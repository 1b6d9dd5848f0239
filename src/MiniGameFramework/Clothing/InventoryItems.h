#pragma once

#include "Engine/Core/Fields.h"
#include "Learning/Entities/UserAppData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Brindle {

enum class ClothingTypes { Top, Bottom, Outfit, HeadAndNeck, HandsAndFeet, Accessories };
enum class ClothingItemStates { Unlocked, Locked, CanBeBought, Equipped };

inline constexpr std::array AllClothingTypes{ClothingTypes::Top,          ClothingTypes::Bottom,
                                             ClothingTypes::Outfit,       ClothingTypes::HeadAndNeck,
                                             ClothingTypes::HandsAndFeet, ClothingTypes::Accessories};

/// A word or phrase of the wardrobe.
struct DressUpVoiceOverAndWordScriptableObject {
    std::string VoiceOverContentIdentifier;
    std::string VoiceOverText;
    int Id = 0;
    /// False for a phrase.
    bool IsItem = true;

    static constexpr auto Fields() {
        using Self = DressUpVoiceOverAndWordScriptableObject;
        return std::tuple{Field{"VoiceOverContentIdentifier", &Self::VoiceOverContentIdentifier},
                          Field{"VoiceOverText", &Self::VoiceOverText}, Field{"Id", &Self::Id},
                          Field{"IsItem", &Self::IsItem}};
    }
};

struct InventoryItemDataScriptableObject;
/// A run-time copy of an item. It is shared, and its state changes in place.
using InventoryItemPtr = std::shared_ptr<InventoryItemDataScriptableObject>;
using InventoryItemList = std::vector<InventoryItemPtr>;

/// A category, a garment or one of its colours.
struct InventoryItemDataScriptableObject {
    std::string Name;
    /// What saves store.
    std::string ID;
    DressUpVoiceOverAndWordScriptableObject DialogueWordAndAudio;
    DressUpVoiceOverAndWordScriptableObject ItemWordAndAudio;
    ClothingTypes ClothingType = ClothingTypes::Top;
    /// The sprites are content paths, so that only what is shown is loaded.
    std::string InventoryItemSprite;
    std::vector<InventoryItemDataScriptableObject> SubInventoryItemsScriptableObjects;
    InventoryItemList SubInventoryItemClonesScriptableObjects;
    int Price = 50;
    ClothingItemStates ClothingItemState = ClothingItemStates::Unlocked;
    CharacterTypes CharacterType = CharacterTypes::Both;
    bool HasSpecialBodyType = false;
    std::string SpecialBodySprite;

    /// Makes the copies of the variants first, if their number is wrong.
    bool HasSubInventory();
    void CreateCopies();
    /// The name without its technical parts.
    std::string GetFriendlyId() const;

    static constexpr auto Fields() {
        using Self = InventoryItemDataScriptableObject;
        return std::tuple{Field{"Name", &Self::Name},
                          Field{"ID", &Self::ID},
                          Field{"DialogueWord", &Self::DialogueWordAndAudio},
                          Field{"Word", &Self::ItemWordAndAudio},
                          Field{"Type", &Self::ClothingType},
                          Field{"Sprite", &Self::InventoryItemSprite},
                          Field{"Items", &Self::SubInventoryItemsScriptableObjects},
                          Field{"Price", &Self::Price},
                          Field{"State", &Self::ClothingItemState},
                          Field{"Character", &Self::CharacterType},
                          Field{"HasSpecialBody", &Self::HasSpecialBodyType},
                          Field{"SpecialBodySprite", &Self::SpecialBodySprite}};
    }
};

/// All clothes. The app works on the copies, so the authored items never change.
struct InventoryItemsDatabaseScriptableObject {
    DressUpVoiceOverAndWordScriptableObject DressUpVoiceOverAndWord;
    std::vector<DressUpVoiceOverAndWordScriptableObject> VoiceOverAndTextOnSuccessfulDressUp;
    std::vector<InventoryItemDataScriptableObject> InventoryCategoryItemScriptableObjects;
    InventoryItemList CopiesOfInventoryCategoryItemScriptableObjects;

    /// Reads `content/clothes/items.json` and makes the copies.
    static InventoryItemsDatabaseScriptableObject Load();

    /// Replaces the copies. The old ones stay valid for whoever holds them.
    void CreateCopies();
    /// Null when no category has exactly that word.
    InventoryItemPtr GetInventoryCategoryItemWithWord(std::string_view word) const;
    /// The first copy with that id at any depth, or null.
    InventoryItemPtr FindItem(std::string_view id) const;
    DressUpVoiceOverAndWordScriptableObject GetRandomSuccessWordAndVoiceOver() const;

    static constexpr auto Fields() {
        using Self = InventoryItemsDatabaseScriptableObject;
        return std::tuple{Field{"Word", &Self::DressUpVoiceOverAndWord},
                          Field{"Praise", &Self::VoiceOverAndTextOnSuccessfulDressUp},
                          Field{"Categories", &Self::InventoryCategoryItemScriptableObjects}};
    }
};

} // namespace Brindle
