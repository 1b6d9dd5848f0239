/*
 * Leads the child through the tutorial by ringing a control, darkening the rest of the screen and
 * pointing a hand at the place to tap. The hand and ring remember their target through a handle
 * and are moved to it in LateUpdate, while tweens change scale and fade. A tap on the button laid
 * over the hand only emits an event; the listener works the real control. Construct must come
 * before the voice clip is played, and StartTutorial switches on the objects that the other calls
 * animate. One request counter and one tween id are shared by all that shows or hides the hand.
 */
#include "MiniGames/DressUp/Tutorial/DressUpGameTutorialScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/VoiceOvers/VoiceOverDatabase.h"
#include "Learning/VoiceOvers/VoiceOverSystemScript.h"
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"
#include "MiniGames/DressUp/View/DressUpCutOutTextureScript.h"
#include "MiniGames/DressUp/VoiceOvers/DressUpVoiceOverControllerScript.h"

#include <algorithm>

namespace Brindle::DressUp {

namespace {

constexpr float WorldUnit = 153.6f;
constexpr float CircleSizeScale = 2.5f;
constexpr float HighlightAlpha = 0.6f;
constexpr Vec2 ButtonMargin{60, 60};

// Calling an empty std::function throws, so every optional callback goes through here and steps
// may pass {}.
void Fire(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void TutorialHighlightAreaScript::HighlightArea(UiRect& target, float seconds, float size,
                                                std::function<void()> onComplete) {
    Tweens::Kill(TutorialCircleID);
    for (Image* image : _highlightImagesList) {
        Tweens::Fade(*image, HighlightAlpha, 0.25f).SetId(TutorialCircleID).Play();
    }
    _target = target;
    _tutorialCircle.SetActive(true);
    const float scale = size * CircleSizeScale;
    for (SceneObject* part : {&_tutorialCircle, &_hole}) {
        Tweens::Scale(*part, scale, seconds).SetId(TutorialCircleID).Play();
    }
    // This tween changes nothing and serves as a timer: it gives one completion for the two scale
    // tweens above.
    Tweens::Value<float>(*this, 0, 1, seconds, [](float) {})
        .SetId(TutorialCircleID)
        .OnComplete(*this, [onComplete = std::move(onComplete)] { Fire(onComplete); })
        .Play();
}

// The target is let go only when the closing ends, so the ring keeps following its control while
// it changes size.
void TutorialHighlightAreaScript::HideHighlightImage(float seconds, std::function<void()> onComplete) {
    Tweens::Kill(TutorialCircleID);
    for (Image* image : _highlightImagesList) {
        Tweens::Fade(*image, 0, 0.5f).SetId(TutorialCircleID).Play();
    }
    Tweens::Scale(_hole, 2, seconds).SetId(TutorialCircleID).Play();
    Tweens::Scale(_tutorialCircle, 2, seconds)
        .SetId(TutorialCircleID)
        .OnComplete(*this,
                    [this, onComplete = std::move(onComplete)] {
                        _target = nullptr;
                        _tutorialCircle.SetLocalScale(0.0f);
                        Fire(onComplete);
                    })
        .Play();
}

void TutorialHighlightAreaScript::Awake() {
    // Nothing shows until the first control is ringed, so the ring never rests on a control that is not meant.
    _tutorialCircle.SetLocalScale(0.0f);
    _hole.SetLocalScale(0.0f);
}

Task<> TutorialHighlightAreaScript::WarmUp() {
    constexpr float LargestScale = 2;
    // One step of an 8-bit alpha channel: the ring is still drawn, yet can hardly be seen.
    constexpr float FaintestAlpha = 1.0f / 255;
    Image& ring = *_tutorialCircle.GetComponent<Image>();
    const float alpha = ring.Tint().A;
    ring.SetAlpha(FaintestAlpha);
    _tutorialCircle.SetLocalScale(LargestScale);
    co_await NextFrame();
    ring.SetAlpha(alpha);
    // A control may have been ringed during the awaited frame; resetting the scale then would undo
    // the start of that highlight.
    if (!_target) {
        _tutorialCircle.SetLocalScale(0.0f);
    }
}

void TutorialHighlightAreaScript::LateUpdate() {
    // Follows its control, also when the window changes size.
    if (UiRect* target = _target.Get()) {
        const Vec2 centre = target->ScreenCenter();
        UiRect::Of(_tutorialCircle).MoveToScreenPoint(centre);
        UiRect::Of(_hole).MoveToScreenPoint(centre);
    }
}

// Both pointers are used without a null check when the voice clip plays, so this has to run before
// that.
void DressUpGameTutorialScript::Construct(VoiceOverSystemScript& voiceOverSystem,
                                          DressUpVoiceOverControllerScript& voiceOvers) {
    _voiceOverSystem = &voiceOverSystem;
    _voiceOvers = &voiceOvers;
}

void DressUpGameTutorialScript::Awake() {
    _parts.TutorialButtonVertical.OnClick.Add(this, &DressUpGameTutorialScript::OnTutorialButtonPressed);
    _parts.TutorialButtonHorizontal.OnClick.Add(this, &DressUpGameTutorialScript::OnTutorialButtonPressed);
    _parts.TutorialObjectsHolder.SetActive(false);
    _parts.TutorialHandVertical.SetLocalScale(0.0f);
    _parts.TutorialHandHorizontal.SetLocalScale(0.0f);
    _parts.TutorialCircle.SetActive(false);
    ShowTutorialButtons(false);
}

void DressUpGameTutorialScript::OnTutorialButtonPressed() {
    EventBus::Emit(DressUpGameTutorialEvents::TutorialTaskFinish);
}

void DressUpGameTutorialScript::StartTutorial() {
    _parts.CutOut.RecreateTexture();
    _parts.TutorialObjectsHolder.SetActive(true);
    _parts.TutorialCircle.SetActive(true);
    _parts.HighlightArea.WarmUp();
    // Set last, when the overlay has been rebuilt without holes and the tutorial's objects are
    // active.
    DressUpGameScript::CurrentGameState = GameState::Tutorial;
}

void DressUpGameTutorialScript::FinishTutorial() {
    // Raising the counter cancels a hand that is still waiting for its delay, which would
    // otherwise appear after the end.
    ++_handRequest;
    Tweens::Kill(TutorialHandID);
    _handTarget = nullptr;
    _parts.TutorialObjectsHolder.SetActive(false);
    _parts.TutorialCircle.SetActive(false);
}

// The load time counts towards the wait. With a clip of 2 s, 1 s extra and a load of 0.5 s, the
// delay is 2.5 s and the event comes 3 s after the call. If the load alone takes 4 s, the delay is
// 0 and the event follows at once.
Task<> DressUpGameTutorialScript::PlayChooseSomethingToWearVoiceClip(float extraSeconds) {
    const double started = Time::GameTime();
    double clipSeconds = 0;
    const InputGroupPtr& phrases = _voiceOvers->ClosetGroup();
    if (LanguageNodePtr node =
            phrases ? phrases->GetFirstLanguageNodeByIdentifier(ChooseSomethingToWearClipName) : nullptr) {
        for (const AudioClip& clip : co_await _voiceOverSystem->Database().Get({LanguageNodeReplete{node, phrases}})) {
            clipSeconds += clip.Length();
        }
    }
    // Without the clip, only the extra time is waited.
    const double waited = Time::GameTime() - started;
    co_await Delay(std::max(0.0, extraSeconds - waited + clipSeconds));
    EventBus::Emit(DressUpGameTutorialEvents::TutorialVoiceLineFinish);
}

SceneObject& DressUpGameTutorialScript::HandInUse() const {
    return _verticalTutorialHandIsActive ? _parts.TutorialHandVertical : _parts.TutorialHandHorizontal;
}

Button& DressUpGameTutorialScript::TutorialButton() const {
    return _verticalTutorialHandIsActive ? _parts.TutorialButtonVertical : _parts.TutorialButtonHorizontal;
}

// The request number is compared when the delay ends: if this call took 4 and a hide has since
// made it 5, nothing is shown. The handle covers a control destroyed in the meantime.
void DressUpGameTutorialScript::ShowTutorialHandAfterCertainTime(float seconds, UiRect& target, Hand hand) {
    const int request = ++_handRequest;
    Brindle::After(this, seconds, [this, request, target = Handle<UiRect>(target), hand] {
        UiRect* shown = target.Get();
        if (shown && request == _handRequest) {
            ShowTutorialHand(*shown, hand);
        }
    });
}

void DressUpGameTutorialScript::ShowTutorialHand(UiRect& target, Hand hand) {
    // A hand shown now replaces one still waiting.
    ++_handRequest;
    // Set before HandInUse, TutorialButton and LateUpdate are called, since all three choose their
    // side by this flag.
    _verticalTutorialHandIsActive = hand == Hand::Vertical;
    Tweens::Kill(TutorialHandID);
    _handTarget = target;
    _handOffset = 0;
    SceneObject& shown = HandInUse();
    (_verticalTutorialHandIsActive ? _parts.TutorialHandHorizontal : _parts.TutorialHandVertical).SetLocalScale(0.0f);
    // The tap target covers the hand and the control, so that a tap anywhere on either counts.
    const Vec2 size = target.Size() + ButtonMargin;
    // A control of 100 by 80 gets a button of 160 by 140 for the vertical hand. For the horizontal
    // one the width is 620.8, because that hand rests beside the control and swings towards it.
    TutorialButton().Box().SetSize(_verticalTutorialHandIsActive ? size : Vec2(size.x + 3 * WorldUnit, size.y));
    // Places the hand and button now, so that the hand doesn't start growing at its previous
    // place.
    LateUpdate();
    Tweens::Scale(shown, 1.0f, 0.25f)
        .SetId(TutorialHandID)
        .OnComplete(*this,
                    [this, &shown] {
                        ShowTutorialButtons(true);
                        if (_verticalTutorialHandIsActive) {
                            // The endless loop carries the same id as the pop-in, so the next
                            // show, hide or finish stops it with one Kill.
                            Sequence(*this)
                                .Append(Tweens::Scale(shown, 0.8f, 1))
                                .Append(Tweens::Scale(shown, 1.0f, 1))
                                .SetLoops(Tween::Forever)
                                .SetId(TutorialHandID)
                                .Play();
                        } else {
                            // Only the offset is animated, since LateUpdate sets the hand's
                            // position and would overwrite a direct move. The hand goes 153.6
                            // units left towards the control in 0.5 s and back in 0.75 s.
                            Sequence(*this)
                                .Append(Tweens::Value<float>(*this, 0, -WorldUnit, 0.5f,
                                                             [this](float at) { _handOffset = at; }))
                                .Append(Tweens::Value<float>(*this, -WorldUnit, 0, 0.75f,
                                                             [this](float at) { _handOffset = at; }))
                                .SetLoops(Tween::Forever)
                                .SetId(TutorialHandID)
                                .Play();
                        }
                    })
        .Play();
}

void DressUpGameTutorialScript::LateUpdate() {
    // The hand and its button follow the control, also when the window changes size.
    UiRect* target = _handTarget.Get();
    if (!target) {
        return;
    }
    // Screen pixels for each layout unit: a control 200 units wide that covers 300 pixels gives
    // 1.5, so the vertical hand's offset becomes (60, -90). The lower bound of 1 avoids dividing
    // by a zero width.
    const float scale = target->ScreenBounds().Size().x / std::max(1.0f, target->Size().x);
    const Vec2 centre = target->ScreenCenter();
    if (_verticalTutorialHandIsActive) {
        UiRect::Of(_parts.TutorialHandVertical).MoveToScreenPoint(centre + Vec2(40, -60) * scale);
        _parts.TutorialButtonVertical.Box().MoveToScreenPoint(centre);
    } else {
        const float away = 1.5f * WorldUnit * scale;
        UiRect::Of(_parts.TutorialHandHorizontal).MoveToScreenPoint(centre + Vec2(away + _handOffset * scale, 0));
        // The button's centre lies halfway between the control and the resting hand, so its extra
        // width reaches both.
        _parts.TutorialButtonHorizontal.Box().MoveToScreenPoint(centre + Vec2(away / 2, 0));
    }
}

// The buttons go off at once, so a second tap during the shrinking isn't counted. The target is
// cleared only after the 0.4 s, and until then IsHandShown stays true.
void DressUpGameTutorialScript::HideTutorialHand(std::function<void()> onComplete) {
    ++_handRequest;
    ShowTutorialButtons(false);
    Tweens::Kill(TutorialHandID);
    Tweens::Scale(HandInUse(), 0.0f, 0.4f)
        .SetId(TutorialHandID)
        .OnComplete(*this,
                    [this, onComplete = std::move(onComplete)] {
                        _handTarget = nullptr;
                        Fire(onComplete);
                    })
        .Play();
}

// The flag lets at most one of the two buttons be active, and showing one switches the other off.
void DressUpGameTutorialScript::ShowTutorialButtons(bool show) {
    _parts.TutorialButtonVertical.Object().SetActive(show && _verticalTutorialHandIsActive);
    _parts.TutorialButtonHorizontal.Object().SetActive(show && !_verticalTutorialHandIsActive);
}

void DressUpGameTutorialScript::After(float seconds, std::function<void()> onComplete) {
    // The namespace is needed, as a plain After would find this member. Delays are held to 0 to 10
    // s: -1 becomes 0 and 12 becomes 10.
    Brindle::After(this, std::clamp(seconds, 0.0f, 10.0f), [onComplete = std::move(onComplete)] { Fire(onComplete); });
}

// The ring takes its own 0.5 s and gets no callback; the step goes on after the given seconds,
// which may be sooner or later than the ring settles.
void DressUpGameTutorialScript::HighlightArea(float seconds, std::function<void()> onComplete, UiRect& target,
                                              float size) {
    _parts.HighlightArea.HighlightArea(target, 0.5f, size, {});
    After(seconds, std::move(onComplete));
}

void DressUpGameTutorialScript::HideHighlightImage(float seconds, std::function<void()> onComplete) {
    _parts.HighlightArea.HideHighlightImage(0.25f, {});
    After(seconds, std::move(onComplete));
}

// Also drops every hole cut so far, so call it before cutting the holes of a new step.
void DressUpGameTutorialScript::CreateCutOutTexture() {
    _parts.CutOut.RecreateTexture();
}

void DressUpGameTutorialScript::CutOutArea(UiRect* target) {
    if (!target) {
        CDebug::LogWarning("[DressUpGameTutorialScript] CutOutArea: No rect transform!");
        return;
    }
    _parts.CutOut.CutOutArea(*target);
}

void DressUpGameTutorialScript::HighlightCutOutArea(float seconds, std::function<void()> onComplete) {
    _parts.CutOut.MakeHighlightBgDark(0.5f);
    After(seconds, std::move(onComplete));
}

// Only fades the overlay: its holes stay and show again at the next darkening unless the texture
// is recreated.
void DressUpGameTutorialScript::HideHighlightCutOutArea(float seconds, std::function<void()> onComplete) {
    _parts.CutOut.MakeHighlightBgTransparent(0.5f);
    After(seconds, std::move(onComplete));
}

} // namespace Brindle::DressUp
