/*
 * Animates a button's scale around a rest scale that is remembered once and that every animation
 * starts from or returns to. Appearing and pressing run squash sequences, while Highlight and
 * MakeNormal grow the button and bring it back.
 */
#include "MiniGames/DressUp/View/DressUpButtonAnimationsScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::DressUp {

namespace {

constexpr float Squash = 1.2f;
constexpr float PopStepSeconds = 0.1f;
constexpr float PressStepSeconds = 0.05f;
constexpr float HighlightSeconds = 0.4f;

// A scale of (1, 1) becomes about (1.2, 0.83), so the area stays the same; Tall does the reverse.
Vec3 Wide(Vec3 scale) {
    return {scale.x * Squash, scale.y / Squash, scale.z};
}

Vec3 Tall(Vec3 scale) {
    return {scale.x / Squash, scale.y * Squash, scale.z};
}

} // namespace

// Tweens may belong to this component or to its object, so both are cleared.
void DressUpButtonAnimationsScript::StopTweens() {
    Tweens::Kill(*this);
    Tweens::Kill(Object());
}

// Zero means not yet taken. Reading the scale again later could catch the button in mid-animation
// and make that size permanent.
void DressUpButtonAnimationsScript::TakeRestScale() {
    if (_curScale == Vec3(0)) {
        _curScale = Object().LocalScale();
    }
}

void DressUpButtonAnimationsScript::OnEnable() {
    if (_autoBounceIsDisabled) {
        return;
    }
    _isPressed = false;
    // Must come before the scale is set to 0 below, or zero would be read as the rest scale.
    TakeRestScale();
    SceneObject& button = Object();
    StopTweens();
    button.SetLocalScale(0.0f);
    Sequence(*this)
        .Append(Tweens::Scale(button, Wide(_curScale), PopStepSeconds))
        .Append(Tweens::Scale(button, Tall(_curScale), PopStepSeconds))
        .Append(Tweens::Scale(button, _curScale, PopStepSeconds))
        .Play();
}

void DressUpButtonAnimationsScript::OnPressAnimation() {
    Press(true);
}

void DressUpButtonAnimationsScript::OnPressAnimationWithoutHide() {
    Press(false);
}

// Further presses are ignored until the sequence ends, so the finish event comes once for each
// accepted press.
void DressUpButtonAnimationsScript::Press(bool hide) {
    if (_isPressed) {
        return;
    }
    _isPressed = true;
    TakeRestScale();
    SceneObject& button = Object();
    Sequence(*this)
        .Append(Tweens::Scale(button, Wide(_curScale), PressStepSeconds))
        .Append(Tweens::Scale(button, Tall(_curScale), PressStepSeconds))
        .Append(Tweens::Scale(button, hide ? Vec3(0) : _curScale, PressStepSeconds))
        .AppendCallback([this, hide] {
            // Cleared before the event, so a listener may press again. Listeners run while a
            // hiding button is still at scale 0, and the rest scale comes back after them for its
            // next showing.
            _isPressed = false;
            OnPressAnimationFinishEvent.Invoke();
            if (hide) {
                Object().SetLocalScale(_curScale);
            }
        })
        .Play();
}

void DressUpButtonAnimationsScript::Highlight() {
    _autoBounceIsDisabled = true;
    TakeRestScale();
    StopTweens();
    Object().SetLocalScale(_curScale);
    Tweens::Scale(Object(), _curScale * Squash, HighlightSeconds).SetOwner(*this).Play();
}

void DressUpButtonAnimationsScript::MakeNormal(std::function<void()> callback) {
    StopTweens();
    Tweens::Scale(Object(), _curScale, HighlightSeconds)
        .SetOwner(*this)
        .OnComplete(*this,
                    [callback = std::move(callback)] {
                        if (callback) {
                            callback();
                        }
                    })
        .Play();
}

} // namespace Brindle::DressUp
