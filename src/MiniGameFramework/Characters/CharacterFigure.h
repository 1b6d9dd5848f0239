#pragma once

#include "Data/Local/CityWrapperData.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Place.h"
#include "MiniGameFramework/Clothing/InventoryItems.h"

namespace Brindle {

class BlinkingScript;
class Image;
class Sprite;

/// The face of a figure.
class CharacterEmotionsScript final : public Component {
public:
    /// The sprites are `spritePrefix` followed by "sad", "happy" and "excited".
    CharacterEmotionsScript(BlinkingScript& face, std::string spritePrefix);

    void SetCharacterSprite(CharacterEmotionState emotion = CharacterEmotionState::Happy);
    const Sprite& GetCharacterSprite() const;

private:
    BlinkingScript& _face;
    std::string _spritePrefix;
};

/// The body of a figure, with one anchor for each type of clothing.
class CharacterItemPositionsScript final : public Component {
public:
    using SpawnPoints = std::array<SceneObject*, AllClothingTypes.size()>;

    CharacterItemPositionsScript(Image& body, SpawnPoints spawnPoints);

    SceneObject& GetSpawnPoint(ClothingTypes type) const;
    void ActivateCharacter();
    void DeActivateCharacter();
    /// A content path.
    void SetNewCharacterBody(std::string_view sprite);
    void ResetCharacterBody();

    /// Draws the item with its sprite's pivot on the anchor of its type, in place of what it replaces: an outfit
    /// replaces everything, and any other item the outfit and the item of its own type.
    void Wear(const InventoryItemDataScriptableObject& item);
    /// A special body goes with its item.
    void TakeOff(ClothingTypes type);
    void TakeOffAll();

private:
    Image& _body;
    std::string _defaultCharacterSprite;
    SpawnPoints _spawnPoints;
    std::optional<ClothingTypes> _specialBodyType;
};

/// The girl or the boy on a canvas, breathing and blinking.
struct CharacterFigure {
    /// The size that the figures and their clothes are drawn at.
    static constexpr Vec2 Size{720, 1200};

    CharacterItemPositionsScript& Clothes;
    CharacterEmotionsScript& Face;
};

/// Adds "Girl" for `Female` and otherwise "Boy", scaled to the height of the place, which must not be stretched.
CharacterFigure AddCharacterFigure(SceneObject& parent, CharacterTypes type, const Place& place);

} // namespace Brindle
