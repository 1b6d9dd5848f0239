#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGameFramework/Clothing/InventoryItems.h"

#include <map>

namespace Brindle {
class CharacterItemPositionsScript;
}

namespace Brindle::DressUp {

class DressUpMiniGameSetupSceneScript;

enum class Saving { Skip, Save };

/// The child's figure in the wardrobe, and what it wears: one piece of each type, where an outfit takes off
/// everything else and any other piece takes off the outfit.
class CharacterScript final : public Component {
public:
    CharacterScript(CharacterItemPositionsScript& female, CharacterItemPositionsScript& male);
    void Construct(Lazy<DressUpMiniGameSetupSceneScript> controller) { _controller = controller; }

    /// Female shows the girl; Male and Both show the boy.
    void OnCharacterSelected(CharacterTypes type);
    void EquipItem(const InventoryItemPtr& item, Saving saving);
    InventoryItemPtr GetEquippedItemData(ClothingTypes type) const;
    CharacterItemPositionsScript& SelectedCharacter() const { return *_currentlySelectedCharacter; }

private:
    CharacterItemPositionsScript& _femaleCharacterItemPositions;
    CharacterItemPositionsScript& _maleCharacterItemPositions;
    CharacterItemPositionsScript* _currentlySelectedCharacter;
    std::map<ClothingTypes, InventoryItemPtr> _equippedItemDictionary;
    Lazy<DressUpMiniGameSetupSceneScript> _controller;
};

} // namespace Brindle::DressUp
