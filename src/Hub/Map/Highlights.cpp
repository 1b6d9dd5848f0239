/*
 * Guides the child on the map with a pulsing beam on a game's item and a tutorial hand, both
 * governed by the hub data of the current user. Once enabled, a beam waits for the next shared
 * cycle and then loops its fade. Switching beams can hide the hand, which its own script brings
 * back after a delay if the tutorial needs it.
 */
#include "Hub/Map/Highlights.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTweens.h"
#include "Hub/Map/MapEvents.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/Ui/PrefstoreX.h"
#include "Learning/Entities/UserServices.h"

#include <cmath>

namespace Brindle::Hub {

// Null when the service, the user or the data is missing, so callers need a single test.
std::shared_ptr<WrapperUserAppDataEntity> HubAppData(const ISharedDataService* sharedDataService) {
    const UserPtr user = sharedDataService ? sharedDataService->User() : nullptr;
    return user ? user->GetUserAppData<WrapperUserAppDataEntity>() : nullptr;
}

void CylinderControllerScript::OnEnable() {
    StartInPhase();
}

Task<> CylinderControllerScript::StartInPhase() {
    // Waiting up to the next whole cycle since the app began keeps every beam in phase with the others.
    const double cycle = CycleSeconds();
    const double now = Time::GameTime();
    // With a cycle of 3 seconds and a time of 7.5, the next whole cycle is at 9 and the wait is
    // 1.5. Exactly on a cycle the wait is 0 and the beam starts at once.
    const double wait = cycle * std::ceil(now / cycle) - now;
    if (wait > 0) {
        co_await Delay(wait);
    }
    RunAnimation();
}

void CylinderControllerScript::RunAnimation() {
    // Ends the earlier loop first, so that two sequences never fade the same image.
    _sequence.Kill();
    _sequence = Sequence(*this);
    // The fade of zero length makes the image transparent at each restart. The beams stay in phase
    // only while CycleSeconds equals the length of this whole sequence.
    _sequence.Append(Tweens::Fade(_cylinderImage, 0, 0))
        .Append(Tweens::Fade(_cylinderImage, 1, AppearingDuration).SetEase(Ease::OutSine))
        .Append(Tweens::Fade(_cylinderImage, 0, DisappearingDuration).SetEase(Ease::InSine))
        .AppendInterval(PauseDuration);
    _sequence.SetLoops(Tween::Forever, LoopType::Restart).KeepAfterCompletion().Play();
}

void CylinderControllerScript::OnDisable() {
    _sequence.Kill();
}

void CylinderControllerScript::SetCylinderVisibility(bool visible, const MiniGameIdSO& gameName) {
    if (!_onButtonClickController) {
        _onButtonClickController = Object().GetComponent<OnButtonClickControllerBaseScript>();
    }
    const bool isThisGame = _onButtonClickController && CompareValuesIgnoreCase::CompareValues(
                                                            _onButtonClickController->GetGameName(), gameName.Value);
    const auto hubData = HubAppData(_sharedDataService);
    // With the tutorial over or no data, a call for any game hides the hand. During the tutorial
    // only a call for this item's own game does.
    if (!hubData || hubData->TutorialFinished) {
        if (_handControllerScript) {
            _handControllerScript->ShowHand(false);
        }
        if (isThisGame) {
            _cylinderImage.Object().SetActive(visible);
        }
    } else if (isThisGame) {
        if (_handControllerScript) {
            _handControllerScript->ShowHand(false);
        }
        _cylinderImage.Object().SetActive(visible);
    }
}

void CylinderControllerScript::HideCylinder() {
    _cylinderImage.Object().SetActive(false);
}

void HandControllerScript::Start() {
    ShowIfNeeded();
}

Task<> HandControllerScript::ShowIfNeeded() {
    const auto hubData = HubAppData(_sharedDataService);
    const bool isNeeded = hubData && !hubData->TutorialFinished && hubData->TutorialStep > 0;
    // The map enables its buttons after the same wait, which hides the hand; it must come back after that.
    co_await Delay(2);
    // The extra frame lets the map's buttons go first even when both waits end in the same frame.
    co_await NextFrame();
    ShowHand(isNeeded);
}

void HandControllerScript::ShowHand(bool show) {
    HandObject.SetActive(show);
}

void TapOnNonInteractiveObjectScript::DetectTapOnObject() {
    Global<WrapperCityEvents>().TapOnNonInteractiveObjectEvent.Invoke(Object().Name());
}

} // namespace Brindle::Hub
