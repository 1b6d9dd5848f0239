/*
 * Shows one replaceable picture in a canvas slot and swings it from side to side. Both InitItem
 * forms end with a fresh image object, and the effects and Update act on that object only while it
 * exists.
 */
#include "MiniGameFramework/Widgets/UIItem3dScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Ui/UiKit.h"

namespace Brindle {

namespace {

constexpr float WidestTurn = 40;
constexpr float EffectSeconds = 0.4f;

} // namespace

void UIItem3dScript::InitItem(const ObjectTemplate& itemTemplate) {
    // The slot is emptied before the template is looked at, so the old item goes even when nothing
    // follows.
    InitItem(Sprite());
    // A word without a picture leaves the slot empty.
    if (!itemTemplate) {
        return;
    }
    SceneObject& made = _item->Instantiate(itemTemplate);
    made.SetLayerRecursively(Object().Layer());
    // A canvas draws no sprite renderers, and the cameras must not draw this one behind it.
    if (const auto* renderer = made.GetComponentInChildren<SpriteRenderer>()) {
        // The sprite is taken over before the instance that carries it is destroyed.
        _item->GetComponent<Image>()->SetSprite(renderer->GetSprite());
        made.Destroy();
    }
}

void UIItem3dScript::InitItem(const Sprite& picture) {
    if (_item) {
        _item->Destroy();
    }
    _item = Ui::AddImage(Object(), "Item", Place::Fill(), picture).Object();
    _turn = 0;
}

void UIItem3dScript::PlayScaleEffect() {
    if (_item) {
        Tweens::PunchScale(*_item, Vec3(1), EffectSeconds, 3, 1);
    }
}

void UIItem3dScript::PlayScaleDownEffect() {
    if (_item) {
        // The item stays at zero size afterwards; the next InitItem makes a new one.
        Tweens::Scale(*_item, 0.0f, EffectSeconds).SetEase(Ease::InCubic);
    }
}

void UIItem3dScript::Update() {
    if (_item && _isRotationEnabled) {
        // The phase wraps at 360 to stay small. At 65 degrees a second a full swing takes about
        // 5.5 seconds; phase 90 turns the picture to 40 degrees and phase 270 to -40.
        _turn = std::fmod(_turn + RotateSpeed * Time::DeltaTime(), 360.0f);
        _item->SetLocalEulerAngles({0, WidestTurn * std::sin(glm::radians(_turn)), 0});
    }
}

UIItem3dScript& AddItemSlot(SceneObject& parent, std::string name, const Place& place) {
    return Ui::AddBox(parent, std::move(name), place).Object().AddComponent<UIItem3dScript>();
}

} // namespace Brindle
