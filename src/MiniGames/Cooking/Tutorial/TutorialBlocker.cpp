/*
 * Dims the screen around the controls that a tutorial step needs and lets a hand tap at one of
 * them. Show blocks touches at once and leaves the rest to Open, which measures the holes, fades
 * in and then frees the touches. Show and Hide both first end a running Open and its fade, so a
 * late opening cannot undo them. The hand is independent of this and follows its target each frame
 * while visible.
 */
#include "MiniGames/Cooking/Tutorial/TutorialBlocker.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Ui/Masks.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"

namespace Brindle::Cooking {

void TutorialBlocker::Awake() {
    ResetMask();
    _dimming.SetAlpha(0);
    Object().SetActive(false);
}

void TutorialBlocker::ResetMask() {
    _mask.Holes = {};
}

void TutorialBlocker::Show(std::vector<Image*> holeImages) {
    _showing.Reset();
    _fade.Kill();
    ResetMask();
    Object().SetActive(true);
    // Stays off until Open has set the holes, so the screen is never dimmed without them.
    _dimming.Object().SetActive(false);
    _touchBlocker.SetActive(true);
    Open(_showing, std::move(holeImages));
}

Task<> TutorialBlocker::Open(Lifetime, std::vector<Image*> holeImages) {
    if (!holeImages.empty()) {
        // The holes' rectangles are laid out by the end of the frame.
        co_await EndOfFrame();
        _mask.Holes[0] = HoleMask::Hole::Of(*holeImages[0]);
        // A single image fills both holes with the same rectangle.
        _mask.Holes[1] = HoleMask::Hole::Of(*holeImages[holeImages.size() > 1 ? 1 : 0]);
    }
    _dimming.Object().SetActive(true);
    _dimming.SetAlpha(0);
    _fade = Tweens::Fade(_dimming, OpenAlpha, OpenTime).SetEase(Ease::InOutSine).SetOwner(*this);
    // Touches stay blocked for the whole fade, even over the holes.
    co_await Delay(OpenTime);
    _touchBlocker.SetActive(false);
}

// An immediate call, or one while already hidden, skips the fade; each way ends in the same hidden
// state with the holes cleared.
Task<> TutorialBlocker::Hide(bool immediate) {
    _showing.Reset();
    _fade.Kill();
    if (!immediate && Object().IsActive()) {
        _fade = Tweens::Fade(_dimming, 0, CloseTime).SetEase(Ease::InOutSine).SetOwner(*this);
        co_await Delay(CloseTime);
    }
    _dimming.SetAlpha(0);
    ResetMask();
    Object().SetActive(false);
}

void TutorialHandScript::Show(UiRect& target, float angle) {
    _target = target;
    _hand.SetActive(true);
    _holder.Object().SetLocalEulerAngles({0, 0, angle});
    // Places the hand before it is first seen instead of waiting for LateUpdate.
    Follow();
    const Vec3 up(0, 1, 0);
    _bounce.Kill();
    _hand.SetLocalPosition(-40.0f * up);
    // One round takes 1.7 seconds: 0.1 up, 1 waiting, 0.1 back and 0.5 waiting. The holder is
    // turned by the angle, so the hand moves along its own tilted axis.
    _bounce = Sequence(*this)
                  .Append(Tweens::LocalMove(_hand, Vec3(-25.0f * up), 0.1f))
                  .AppendInterval(1)
                  .Append(Tweens::LocalMove(_hand, Vec3(-40.0f * up), 0.1f))
                  .AppendInterval(0.5f);
    _bounce.SetLoops(Tween::Forever).Play();
}

void TutorialHandScript::Hide() {
    _bounce.Kill();
    _hand.SetActive(false);
    _target = nullptr;
}

void TutorialHandScript::LateUpdate() {
    if (IsHandVisible()) {
        Follow();
    }
}

void TutorialHandScript::Follow() {
    // Without a target the holder stays where it is.
    if (UiRect* target = _target.Get()) {
        _holder.MoveToScreenPoint(target->ScreenCenter());
    }
}

TutorialBlocker& AddTutorialBlocker(UiRect& canvas) {
    auto& root = Ui::AddBox(canvas, "TutorialBlocker");
    auto& dimming = Ui::AddDimmer(root, 0);
    auto& mask = dimming.Object().AddComponent<HoleMask>();
    auto& touchBlocker = Ui::AddTouchArea(root, "TouchBlocker");
    return root.Object().AddComponent<TutorialBlocker>(dimming, mask, touchBlocker.Object());
}

TutorialHandScript& AddTutorialHand(UiRect& canvas) {
    auto& holder = Ui::AddBox(canvas, "TutorialHand", Place::Center({10, 10}));
    // The hand's pivot is its fingertip; the picture points up, away from what it taps.
    auto& hand = Ui::AddImage(holder, "Hand", Place::Center({240, 300}).WithPivot({0.375f, 0.95f}), "ui/hand");
    hand.Box().IgnoresLayout = true;
    return holder.Object().AddComponent<TutorialHandScript>(holder, hand.Object());
}

} // namespace Brindle::Cooking
