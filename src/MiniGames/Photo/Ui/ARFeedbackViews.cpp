/*
 * Shows how an attempt went and which way the target lies, and fills the end screen's slots from
 * the run's photos. Both timed marks work alike: they reset a Scope, change what is shown, then
 * start a coroutine tied to that Scope, so a newer mark cancels the older one's pending step. The
 * aim indicator subscribes to the session when it is enabled, so Construct must have run before
 * that.
 */
#include "MiniGames/Photo/Ui/ARFeedbackViews.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiRect.h"
#include "MiniGames/Photo/Scene/ARSessionScript.h"
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"

namespace Brindle::Photo {

namespace {

constexpr char EndGameCustomFieldEvent[] = "endgame_custom_field";
constexpr char AimSprite[] = "photo/aim";

} // namespace

void ARCaptureFeedbackImageScript::Awake() {
    _rightImage->SetActive(false);
    _wrongImage->SetActive(false);
}

void ARCaptureFeedbackImageScript::ShowRight() {
    PlaySound("ui/success");
    Show(*_rightImage);
}

void ARCaptureFeedbackImageScript::ShowWrong() {
    PlaySound("ui/wrong");
    Show(*_wrongImage);
}

void ARCaptureFeedbackImageScript::Show(SceneObject& mark) {
    _delay.Reset();
    mark.SetActive(false);
    mark.SetActive(true);
    // Ends a pop still running on this mark, which would otherwise go on writing the scale that is
    // set next.
    Tweens::Kill(mark);
    mark.SetLocalScale(0.2f);
    Tweens::Scale(mark, 1.0f, 0.35f).SetEase(Ease::OutBack);
    HideLater(_delay, mark);
}

void ARAimIndicatorScript::OnEnable() {
    _session->SpottingAttempted.Add(WhileEnabled(), this, &ARAimIndicatorScript::OnSpottingAttempted);
}

void ARAimIndicatorScript::OnSpottingAttempted(bool isSuccess) {
    // Of two attempts 0.6 s apart, the first would restore the cross at 1 s and cut the second
    // mark short; with its delay cancelled here, the cross returns at 1.6 s.
    _mark.Reset();
    _image->SetSprite(isSuccess ? "photo/mark_right" : "photo/mark_wrong");
    RestoreLater(_mark);
}

Task<> ARAimIndicatorScript::RestoreLater(Lifetime /*mark*/) {
    co_await Delay(MarkSeconds);
    _image->SetSprite(AimSprite);
}

Task<> ARCaptureFeedbackImageScript::HideLater(Lifetime /*delay*/, SceneObject& mark) {
    co_await Delay(ShowSeconds);
    mark.SetActive(false);
}

void ARHintArrowScript::Enable() {
    _arrow->Object().SetActive(true);
}

void ARHintArrowScript::Disable() {
    _arrow->Object().SetActive(false);
}

bool ARHintArrowScript::IsShown() const {
    return _arrow->Object().IsActive();
}

void ARHintArrowScript::SetValue(float x, float y, float /*z*/) {
    Vec2 direction(x, y);
    // Straight behind, the target is as near on either side: point left rather than nowhere.
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : Vec2(-1, 0);
    // The arrow sits on a circle of _radius and turns outward: (0, 2) becomes (0, 1), so it stands
    // at (0, _radius) with atan2(1, 0) = 90 degrees.
    _arrow->SetAnchoredPosition(direction * _radius);
    const Vec3 angles = _arrow->Object().LocalEulerAngles();
    _arrow->Object().SetLocalEulerAngles({angles.x, angles.y, glm::degrees(std::atan2(direction.y, direction.x))});
}

void AREndScreenCustomContent::Setup(const ARPhotoGallery& gallery, std::string eventParameterName) {
    _eventParamName = std::move(eventParameterName);
    // Ends with the shorter of the two lists: 3 photos in 5 slots leave the last 2 as they were.
    for (int index = 0; index < gallery.Count() && index < static_cast<int>(_photoSlots.size()); ++index) {
        _photoSlots[index]->SetTexture(gallery[index].get());
    }
}

void AREndScreenCustomContent::LogTapOnCustomField() const {
    EventBus::EmitGroup(EndGameCustomFieldEvent, {_eventParamName});
}

} // namespace Brindle::Photo
