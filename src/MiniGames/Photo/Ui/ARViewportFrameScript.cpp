/*
 * Tints the viewfinder frame and gives it a short punch as the raycaster finds and loses objects.
 * The handlers last while the component is enabled, so Construct must come before OnEnable.
 */
#include "MiniGames/Photo/Ui/ARViewportFrameScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Palette.h"
#include "Engine/Ui/UiTweens.h"
#include "MiniGames/Photo/View/ARRaycasterScript.h"

namespace Brindle::Photo {

void ARViewportFrameScript::OnEnable() {
    _raycaster->TargetFound.Add(WhileEnabled(), [this](ARObjectScript*) { AnimateTo(true); });
    _raycaster->TargetLost.Add(WhileEnabled(), [this](ARObjectScript*) { AnimateTo(false); });
}

void ARViewportFrameScript::Reset() {
    _target = nullptr;
    AnimateTo(false);
}

void ARViewportFrameScript::AnimateTo(bool isOnObject) {
    // An object can be lost within the 1 s fade; the old tint must end, or two would pull towards
    // different colours.
    Tweens::Kill(*_frame);
    Tweens::Tint(*_frame, isOnObject ? Palette::Leaf : Palette::White, ColorChangeDuration);
    if (isOnObject) {
        Tweens::Complete(_frame->Object());
        Tweens::PunchScale(_frame->Object(), Vec3(0.06f), 0.3f, 4);
    }
}

} // namespace Brindle::Photo
