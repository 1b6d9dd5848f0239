/*
 * Switches between the two figures and dresses the selected one. EquipItem is the centre: it
 * reports what comes off and what goes on to the scene's controller, updates the record of worn
 * pieces, and then has the figure draw the item. There is one record for both figures, and it does
 * not depend on which of them is selected.
 */
#include "MiniGames/DressUp/Character/CharacterScript.h"

#include "Engine/Animation/Tweens.h"
#include "MiniGameFramework/Characters/CharacterFigure.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"

namespace Brindle::DressUp {

// The male figure is selected until OnCharacterSelected is called, though not activated here.
// Every type gets an entry, null meaning that nothing is worn.
CharacterScript::CharacterScript(CharacterItemPositionsScript& female, CharacterItemPositionsScript& male)
    : _femaleCharacterItemPositions(female), _maleCharacterItemPositions(male), _currentlySelectedCharacter(&male) {
    for (const ClothingTypes type : AllClothingTypes) {
        _equippedItemDictionary[type] = nullptr;
    }
}

void CharacterScript::OnCharacterSelected(CharacterTypes type) {
    const bool isFemale = type == CharacterTypes::Female;
    _currentlySelectedCharacter = isFemale ? &_femaleCharacterItemPositions : &_maleCharacterItemPositions;
    (isFemale ? _maleCharacterItemPositions : _femaleCharacterItemPositions).DeActivateCharacter();
    _currentlySelectedCharacter->ActivateCharacter();
}

// The flag is passed on to the controller and also decides about the hop; the item's state, the
// record and the figure change either way.
void CharacterScript::EquipItem(const InventoryItemPtr& item, Saving saving) {
    const bool save = saving == Saving::Save;
    item->ClothingItemState = ClothingItemStates::Equipped;
    if (item->ClothingType == ClothingTypes::Outfit) {
        for (const ClothingTypes type : AllClothingTypes) {
            // Also called for types with nothing on, so SaveOnUnEquip has to accept null.
            _controller->SaveOnUnEquip(_equippedItemDictionary[type], save);
        }
    } else {
        _controller->SaveOnUnEquip(_equippedItemDictionary[ClothingTypes::Outfit], save);
    }
    // Taken before the record is overwritten, and null when the type was empty. For a piece that
    // is no outfit, this is how the controller learns what it replaces.
    const InventoryItemPtr replaced = _equippedItemDictionary[item->ClothingType];
    _controller->SaveOnEquipItem(item, replaced, save);
    _equippedItemDictionary[item->ClothingType] = item;
    // The figure draws by the same rule: an outfit clears every anchor, another piece the outfit's and its own.
    _currentlySelectedCharacter->Wear(*item);
    if (save) {
        // A little hop for each new piece; the ones put on at load stay still.
        SceneObject& figure = _currentlySelectedCharacter->Object();
        // A hop cut short could leave the figure at, say, 1.04; without the reset the next hop
        // would start from there.
        Tweens::Kill(figure);
        figure.SetLocalScale(1.0f);
        Tweens::PunchScale(figure, Vec3(0.06f, 0.06f, 0), 0.45f, 4, 1).Play();
    }
}

InventoryItemPtr CharacterScript::GetEquippedItemData(ClothingTypes type) const {
    const auto found = _equippedItemDictionary.find(type);
    return found == _equippedItemDictionary.end() ? nullptr : found->second;
}

} // namespace Brindle::DressUp
