/*
 * Fades a canvas group under a tween id and supplies the open and close states for a panel's
 * animator. The group's interactable flag doubles as the open state, so a popup counts as closed
 * from the start of its fade-out.
 */
#include "MiniGameFramework/Overlays/FadingPopup.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTweens.h"

namespace Brindle {

FadingPopup::FadingPopup(CanvasGroup& group, std::string animationId)
    : _group(group), _animationId(std::move(animationId)) {
    Close(0);
}

void FadingPopup::Open(float seconds) {
    // Stops a pending fade-out, which would otherwise deactivate the group after it has opened
    // again.
    Tweens::Kill(_animationId);
    _group.IsInteractable = true;
    _group.Object().SetActive(true);
    Tweens::Fade(_group, 1, seconds).SetId(_animationId);
}

void FadingPopup::Close(float seconds) {
    Tweens::Kill(_animationId);
    _group.IsInteractable = false;
    Tweens::Fade(_group, 0, seconds)
        .SetId(_animationId)
        .OnComplete(_group, [&group = _group] { group.Object().SetActive(false); })
        .CompleteIfInstant();
}

bool FadingPopup::IsOpen() const {
    return _group.IsInteractable;
}

Animator& PopupAnimation::AddTo(SceneObject& panel, float closeSeconds) {
    constexpr float OpenSeconds = 0.45f;
    auto& animator = panel.AddComponent<Animator>();
    animator.AddState(Open, OpenSeconds).Scale(panel, {{0, Vec2(0.6f)}, {OpenSeconds, Vec2(1), Ease::OutBack}});
    animator.AddState(Close, closeSeconds).Scale(panel, {{0, Vec2(1)}, {closeSeconds, Vec2(0.7f), Ease::InQuad}});
    return animator;
}

} // namespace Brindle
