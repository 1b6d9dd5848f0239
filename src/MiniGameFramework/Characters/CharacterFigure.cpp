/*
 * Builds a girl or a boy out of stacked images, and lets games dress it and change its face.
 * `AddCharacterFigure` creates the body, head and face, with an empty anchor per clothing type
 * among them, and hands these to two components. One swaps the face sprite by emotion; the other
 * hangs clothes on the anchors and keeps the body sprite in step with them.
 */
#include "MiniGameFramework/Characters/CharacterFigure.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Text.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Characters/CharacterMotion.h"

namespace Brindle {

namespace {

/// A rectangle in the coordinates of the drawings, which count down from the top left. See characters/body.svg.
Place Drawn(Vec2 topLeft, Vec2 size) {
    return Place::TopLeft(topLeft, size);
}

} // namespace

CharacterEmotionsScript::CharacterEmotionsScript(BlinkingScript& face, std::string spritePrefix)
    : _face(face), _spritePrefix(std::move(spritePrefix)) {
    SetCharacterSprite();
}

// The sprite is found by name: a prefix such as "characters/girl_face_" plus the emotion's name in
// lower case. A new emotion therefore needs a sprite to match for both characters.
void CharacterEmotionsScript::SetCharacterSprite(CharacterEmotionState emotion) {
    _face.SetExpression(_spritePrefix + ToLower(EnumName(emotion)));
}

const Sprite& CharacterEmotionsScript::GetCharacterSprite() const {
    return _face.Expression();
}

CharacterItemPositionsScript::CharacterItemPositionsScript(Image& body, SpawnPoints spawnPoints)
    : _body(body), _defaultCharacterSprite(body.GetSprite().Name()), _spawnPoints(spawnPoints) {}

SceneObject& CharacterItemPositionsScript::GetSpawnPoint(ClothingTypes type) const {
    return *_spawnPoints.at(static_cast<size_t>(type));
}

void CharacterItemPositionsScript::ActivateCharacter() {
    Object().SetActive(true);
}

void CharacterItemPositionsScript::DeActivateCharacter() {
    Object().SetActive(false);
}

void CharacterItemPositionsScript::SetNewCharacterBody(std::string_view sprite) {
    _body.SetSprite(sprite);
}

void CharacterItemPositionsScript::ResetCharacterBody() {
    _specialBodyType.reset();
    _body.SetSprite(_defaultCharacterSprite);
}

// An outfit replaces everything, and any other item replaces the outfit and its own type. Old
// items go first, because taking one off may reset the body, which would undo the new item's
// special body.
void CharacterItemPositionsScript::Wear(const InventoryItemDataScriptableObject& item) {
    if (item.ClothingType == ClothingTypes::Outfit) {
        TakeOffAll();
    } else {
        TakeOff(ClothingTypes::Outfit);
        TakeOff(item.ClothingType);
    }
    if (item.HasSpecialBodyType) {
        SetNewCharacterBody(item.SpecialBodySprite);
        _specialBodyType = item.ClothingType;
    }
    const Sprite sprite = Ui::SpriteRef(item.InventoryItemSprite).Value;
    Ui::AddImage(GetSpawnPoint(item.ClothingType), item.ID, {.Pivot = sprite.Pivot(), .SizeDelta = sprite.Size()},
                 sprite);
}

void CharacterItemPositionsScript::TakeOff(ClothingTypes type) {
    GetSpawnPoint(type).DestroyChildren();
    // Only the type that changed the body restores it: taking off a plain top leaves a body that
    // the bottom has set.
    if (_specialBodyType == type) {
        ResetCharacterBody();
    }
}

void CharacterItemPositionsScript::TakeOffAll() {
    for (const ClothingTypes type : AllClothingTypes) {
        TakeOff(type);
    }
    // Also undoes a body set directly through `SetNewCharacterBody`, which records no type.
    ResetCharacterBody();
}

CharacterFigure AddCharacterFigure(SceneObject& parent, CharacterTypes type, const Place& place) {
    const std::string name = type == CharacterTypes::Female ? "Girl" : "Boy";
    const std::string sprites = "characters/" + ToLower(name);
    SceneObject& root = Ui::AddBox(parent, name, place).Object();
    SceneObject& figure =
        Ui::AddBox(root, "Figure", Place::Bottom({}, CharacterFigure::Size).WithPivot({0.5f, 0})).Object();
    // The figure is laid out at its full size and then scaled to the place: a height of half
    // `Size.y` gives 0.5. With the pivot at the bottom, the feet stay where they are.
    figure.SetLocalScale(place.SizeDelta.y / CharacterFigure::Size.y);
    figure.AddComponent<BreathingScript>(0.008f, 0.7f);

    CharacterItemPositionsScript::SpawnPoints anchors{};
    // Anchors have no size and sit halfway across the figure. The order of the calls below is the
    // order of the children, so clothes for the head come after the face.
    const auto addAnchor = [&](ClothingTypes clothing, float y) {
        anchors.at(static_cast<size_t>(clothing)) =
            &Ui::AddBox(figure, std::string(EnumName(clothing)), Drawn({CharacterFigure::Size.x / 2, y}, {})).Object();
    };
    Image& body = Ui::AddImage(figure, "Body", Drawn({110, 470}, {500, 730}), sprites + "_body");
    addAnchor(ClothingTypes::Bottom, 850);
    addAnchor(ClothingTypes::Top, 680);
    addAnchor(ClothingTypes::Outfit, 760);
    addAnchor(ClothingTypes::HandsAndFeet, 1130);
    Ui::AddImage(figure, "Head", Drawn({20, 60}, {680, 520}), sprites + "_head");
    SceneObject& face = Ui::AddImage(figure, "Face", Drawn({180, 250}, {360, 250})).Object();
    addAnchor(ClothingTypes::HeadAndNeck, 215);
    addAnchor(ClothingTypes::Accessories, 560);

    return {root.AddComponent<CharacterItemPositionsScript>(body, anchors),
            face.AddComponent<CharacterEmotionsScript>(face.AddComponent<BlinkingScript>(), sprites + "_face_")};
}

} // namespace Brindle
