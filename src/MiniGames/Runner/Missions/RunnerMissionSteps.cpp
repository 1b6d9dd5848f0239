/*
 * Holds the steps from which the runner's missions are put together: one that sets up the prompt
 * panel and finishes at once, one that waits for a flown distance, and two that wait for a
 * collected word. The session emits the collection events on the bus and the waiting steps finish
 * on them. An event sent before a step listens is lost to it, so both waits first ask whether the
 * catch has already happened.
 */
#include "MiniGames/Runner/Missions/RunnerMissionSteps.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "MiniGames/Runner/World/RunnerPlayerScript.h"

#include <cmath>

namespace Brindle::Runner {

namespace {

// Seconds for which the picture stays before the question mark takes its place, in
// FadeImageVoiceText.
constexpr float QuestionMarkDelay = 2;

} // namespace

// The panel is reused from prompt to prompt, so each branch first hides what an earlier state may
// have left there. The step finishes within this call, which lets the tutorial also enter it by
// hand outside a mission.
void ShowItemPanelStep::Enter() {
    _promptsUI.ShowItemPanel();
    switch (_learningState) {
    case RaceThroughLearningState::Tutorial:
    case RaceThroughLearningState::ImageVoiceText:
    case RaceThroughLearningState::FadeImageVoiceText:
        _promptsUI.HideQuestionMark();
        _promptsUI.ShowItemPanelObject();
        _promptsUI.SetItemPanelPrefab(_itemPrefab);
        _promptsUI.ShowItemPanelObjectAnimated();
        if (_learningState == RaceThroughLearningState::FadeImageVoiceText) {
            _promptsUI.ReplaceItemPanelObjectWithQuestionMark(QuestionMarkDelay);
        }
        break;
    case RaceThroughLearningState::VoiceText:
        _promptsUI.HideQuestionMark();
        _promptsUI.HideItemPanelObject();
        _promptsUI.ShowQuestionMarkAnimated();
        break;
    case RaceThroughLearningState::VoiceTextNoQuestion:
        _promptsUI.HideQuestionMark();
        _promptsUI.HideItemPanelObject();
        break;
    }
    _promptsUI.SetItemPanelText(_text);
    Finish();
}

// The start is read on entry, not in the constructor, because missions are built ahead of time.
// Several such steps in a row thus measure one stretch after another.
void PlayerDistanceDelayStep::Enter() {
    _startDistance = _player.GetTotalDistance();
    SceneTickingStep::Enter();
}

// A start of 100 and a distance of 20 finish at the first tick that finds the ship at 120 or
// beyond. The overshoot of that frame is not taken off the next step.
void PlayerDistanceDelayStep::Tick() {
    if (std::abs(_player.GetTotalDistance() - _startDistance) >= _distance) {
        Finish();
    }
}

// An empty function means that there is nothing to check and the step just waits.
void WaitItemCollectedStep::Enter() {
    if (_alreadyCollected && _alreadyCollected()) {
        Finish();
        return;
    }
    EventBus::Listen(RunnerSessionEvents::ItemCollected, WhileEntered(), [this](const BusMessage&) { Finish(); });
}

// A wrong word ends this wait as well. The early exit comes before the base class's Enter, so a
// step that is already done does not begin to tick.
void WaitItemCollectedAndTutorialHandStep::Enter() {
    if (_alreadyCollected && _alreadyCollected()) {
        Finish();
        return;
    }
    SceneTickingStep::Enter();
    EventBus::Listen(RunnerSessionEvents::ItemCollected, WhileEntered(), [this](const BusMessage&) { OnCollected(); });
    EventBus::Listen(RunnerSessionEvents::WrongItemCollected, WhileEntered(),
                     [this](const BusMessage&) { OnCollected(); });
}

void WaitItemCollectedAndTutorialHandStep::Tick() {
    if (!_player.IsStoppedUntilSwitchingLane()) {
        return;
    }
    // The time is added up over stops and not reset when the ship moves on: 1.2 s at one stop and
    // 0.9 s at another together pass the limit of 2 s.
    _stuckTime += Time::DeltaTime();
    if (_stuckTime > _handDelay && !_tutorialUI.IsLeftArrowHandShown()) {
        _tutorialUI.ShowLeftArrowHand();
    }
}

// The hands are hidden before the step finishes, so that none stays on screen after the catch.
void WaitItemCollectedAndTutorialHandStep::OnCollected() {
    _tutorialUI.HideAllHands();
    Finish();
}

} // namespace Brindle::Runner
