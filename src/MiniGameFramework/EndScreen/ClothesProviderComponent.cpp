/*
 * Builds the end screen's character and dresses it from the user's data. Two figures, male and
 * female, stand in the same place, and the user's gender decides which one is shown. Each setup
 * first triggers the emotion, then selects the figure and puts on the equipped items, so a change
 * of clothes appears the next time the screen opens.
 */
#include "MiniGameFramework/EndScreen/ClothesProviderComponent.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Ui/UiKit.h"

namespace Brindle {

namespace {

/// A development scene may end a run before there is a user.
CharacterTypes GenderOf(const ISharedUserAppDataService& user) {
    return user.Initialized() ? user.Gender() : CharacterTypes::Female;
}

} // namespace

void TriggerCharacterEmotionScript::TriggerCharacterEmotion() {
    (GenderOf(*_sharedUserAppDataService) == CharacterTypes::Male ? _male : _female).SetCharacterSprite();
}

void CharacterDressupScript::Construct(Lazy<InventoryItemsDatabaseScriptableObject> inventoryItems,
                                       Lazy<ISharedUserAppDataService> sharedData,
                                       Lazy<IDressUpUserAppDataService> dressUpData) {
    _inventoryItems = inventoryItems;
    _sharedUserAppDataService = sharedData;
    _dressUpUserAppDataService = dressUpData;
}

void CharacterDressupScript::Setup() {
    CharacterItemPositionsScript& character = SelectCharacter();
    // Undressing comes before the check for dress-up data, so clothes from an earlier setup do not
    // remain when that data is not initialized.
    character.TakeOffAll();
    if (!_dressUpUserAppDataService->Initialized()) {
        return;
    }
    for (const std::string& id : _dressUpUserAppDataService->CurrentlyEquippedInventoryItemIDs()) {
        // An id that the database does not find is skipped, and the remaining items are still
        // worn.
        if (const InventoryItemPtr item = _inventoryItems->FindItem(id)) {
            item->ClothingItemState = ClothingItemStates::Equipped;
            character.Wear(*item);
        }
    }
}

CharacterItemPositionsScript& CharacterDressupScript::SelectCharacter() {
    // The condition picks the opposite figure on purpose: for a female user the male one is
    // deactivated here and the female one activated below.
    const bool isFemale = GenderOf(*_sharedUserAppDataService) == CharacterTypes::Female;
    (isFemale ? _male : _female).DeActivateCharacter();
    CharacterItemPositionsScript& selected = isFemale ? _female : _male;
    selected.ActivateCharacter();
    return selected;
}

void ClothesProviderComponent::Setup() {
    _triggerCharacterEmotionScript.TriggerCharacterEmotion();
    _characterDressupScript.Setup();
}

ClothesProviderComponent& AddClothesProvider(SceneObject& parent) {
    SceneObject& provider = Ui::AddBox(parent, "Character").Object();
    // Both figures can share this place because SelectCharacter leaves just one of them active.
    const Place place = Place::Center(CharacterFigure::Size * 0.95f);
    const CharacterFigure boy = AddCharacterFigure(provider, CharacterTypes::Male, place);
    const CharacterFigure girl = AddCharacterFigure(provider, CharacterTypes::Female, place);
    // Both scripts take the male part first. The two parameters have the same type, so swapped
    // arguments would compile and show the wrong figure.
    return provider.AddComponent<ClothesProviderComponent>(
        provider.AddComponent<TriggerCharacterEmotionScript>(boy.Face, girl.Face),
        provider.AddComponent<CharacterDressupScript>(boy.Clothes, girl.Clothes));
}

} // namespace Brindle
