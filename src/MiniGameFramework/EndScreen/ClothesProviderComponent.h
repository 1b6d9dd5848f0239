/*
 * Declares the end screen's character as a provider that delegates to two scripts, one for the
 * face and one for the clothes. Both scripts hold references to the male and female parts and
 * choose between them by the shared user data. That data is injected lazily through Construct,
 * which has to run before the provider's Setup.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "MiniGameFramework/Characters/CharacterFigure.h"
#include "MiniGameFramework/EndScreen/ClothesProviderBaseComponent.h"

namespace Brindle {

class IDressUpUserAppDataService;
class ISharedUserAppDataService;

/// Makes the user's figure look happy.
class TriggerCharacterEmotionScript final : public Component {
public:
    // The references are kept, so both faces must outlive this script.
    TriggerCharacterEmotionScript(CharacterEmotionsScript& male, CharacterEmotionsScript& female)
        : _male(male), _female(female) {}
    void Construct(Lazy<ISharedUserAppDataService> sharedData) { _sharedUserAppDataService = sharedData; }

    void TriggerCharacterEmotion();

private:
    CharacterEmotionsScript& _male;
    CharacterEmotionsScript& _female;
    Lazy<ISharedUserAppDataService> _sharedUserAppDataService;
};

/// Shows the user's figure in the clothes that were chosen in the dress-up game.
class CharacterDressupScript final : public Component {
public:
    CharacterDressupScript(CharacterItemPositionsScript& male, CharacterItemPositionsScript& female)
        : _male(male), _female(female) {}
    void Construct(Lazy<InventoryItemsDatabaseScriptableObject> inventoryItems,
                   Lazy<ISharedUserAppDataService> sharedData, Lazy<IDressUpUserAppDataService> dressUpData);

    // Can be called repeatedly, since it strips the selected figure before dressing it.
    void Setup();

private:
    // Besides returning the user's figure, this activates it and deactivates the other.
    CharacterItemPositionsScript& SelectCharacter();

    CharacterItemPositionsScript& _male;
    CharacterItemPositionsScript& _female;
    Lazy<InventoryItemsDatabaseScriptableObject> _inventoryItems;
    Lazy<ISharedUserAppDataService> _sharedUserAppDataService;
    Lazy<IDressUpUserAppDataService> _dressUpUserAppDataService;
};

/// The app's character for the end screen.
class ClothesProviderComponent final : public ClothesProviderBaseComponent {
public:
    // Owns neither script; both must live as long as this component.
    ClothesProviderComponent(TriggerCharacterEmotionScript& emotion, CharacterDressupScript& dressup)
        : _triggerCharacterEmotionScript(emotion), _characterDressupScript(dressup) {}

    void Setup() override;

private:
    TriggerCharacterEmotionScript& _triggerCharacterEmotionScript;
    CharacterDressupScript& _characterDressupScript;
};

// Adds a new child object to the parent with both figures and the scripts on it. The returned
// component belongs to that object and is valid only as long as it exists.
ClothesProviderComponent& AddClothesProvider(SceneObject& parent);

} // namespace Brindle
