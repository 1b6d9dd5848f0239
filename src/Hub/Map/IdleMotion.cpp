#include "Hub/Map/Props.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/UiKit.h"

#include <numbers>

namespace Brindle::Hub {

void IdleMotionScript::Update() {
    if (_motion.Kind == MotionKind::None || _motion.Period <= 0) {
        return;
    }
    const float turn = static_cast<float>(Time::GameTime() / _motion.Period) + _motion.Phase;
    const float wave = std::sin(turn * 2 * std::numbers::pi_v<float>);
    SceneObject& object = Object();
    switch (_motion.Kind) {
    case MotionKind::None: break;
    case MotionKind::Bob: object.SetWobble(SceneObject::Wobble::Position, {0, wave * _motion.Amount, 0}); break;
    case MotionKind::Drift: object.SetWobble(SceneObject::Wobble::Position, {wave * _motion.Amount, 0, 0}); break;
    case MotionKind::Hop:
        object.SetWobble(SceneObject::Wobble::Position, {0, std::abs(wave) * _motion.Amount, 0});
        break;
    case MotionKind::Sway: object.SetWobble(SceneObject::Wobble::Angles, {0, 0, wave * _motion.Amount}); break;
    case MotionKind::Spin: object.SetWobble(SceneObject::Wobble::Angles, {0, 0, std::fmod(turn, 1.0f) * -360}); break;
    case MotionKind::Pulse: object.SetWobble(SceneObject::Wobble::Scale, Vec3(wave * _motion.Amount)); break;
    }
}

namespace {

void AddProp(SceneObject& parent, const Prop& prop) {
    const Sprite sprite = Assets::GetSprite(prop.Picture);
    const Vec2 native = sprite ? sprite.Size() : Vec2(100);
    const float width = prop.Width.value_or(native.x);
    const Vec2 size{width, native.x > 0 ? width * native.y / native.x : width};
    Image& image = Ui::AddImage(parent, prop.Picture, Place::Center(prop.Position, size), sprite);
    SceneObject& object = image.Object();
    object.SetLocalEulerAngles({0, 0, prop.Angle});
    if (prop.IsMirrored) {
        object.SetLocalScale(Vec3(-1, 1, 1));
    }
    if (prop.Motion.Kind != MotionKind::None) {
        object.AddComponent<IdleMotionScript>(prop.Motion);
    }
    if (prop.From) {
        Tweens::LocalMove(object, *prop.From, prop.Seconds)
            .From()
            .SetEase(Ease::OutQuad)
            .SetDelay(prop.Delay.value_or(0));
    } else if (prop.Delay) {
        const Vec3 scale = object.LocalScale();
        object.SetLocalScale(Vec3(0));
        Tweens::Scale(object, scale, 0.35f).SetDelay(*prop.Delay).SetEase(Ease::OutBack);
    }
    AddProps(object, prop.Props);
}

} // namespace

void AddProps(SceneObject& parent, const std::vector<Prop>& props) {
    for (const Prop& prop : props) {
        AddProp(parent, prop);
    }
}

} // namespace Brindle::Hub
