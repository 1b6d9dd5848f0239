/*
 * Drives the steps in order: GoToNextStep enters one, the step calls Finish, and FinishStep exits
 * it and moves on until the index passes the last step. Listeners and steps may cancel or restart
 * the mission from inside these calls, so FinishStep checks after each call out whether its run
 * still lives.
 */
#include "Foundation/Missions/Mission.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Log.h"

namespace Brindle {

Mission* MissionStep::GetMission() const {
    return _mission.Get();
}

void MissionStep::SetMission(Mission& mission) {
    _mission = mission;
}

void MissionStep::Finish() {
    if (Mission* mission = GetMission()) {
        mission->FinishStep(*this);
    }
}

Mission& Mission::SetId(std::string missionId) {
    _missionId = std::move(missionId);
    return *this;
}

Mission& Mission::AddMissionStep(MissionStepPtr missionStep) {
    missionStep->SetMission(*this);
    _steps.push_back(std::move(missionStep));
    return *this;
}

Mission& Mission::AddMissionSteps(const std::vector<MissionStepPtr>& missionSteps) {
    for (const MissionStepPtr& step : missionSteps) {
        AddMissionStep(step);
    }
    return *this;
}

void Mission::StartMission() {
    const auto self = weak_from_this().lock();
    _keepAlive.Hold(self);
    // Ends the copy that a FinishStep further up the call stack may hold, so that it does not
    // advance the new run as well.
    _run.Reset();
    if (_currentStep) {
        _currentStep->_entered.Reset();
    }
    _currentStepIndex = -1;
    GoToNextStep();
}

void Mission::Cancel() {
    // A listener or a step may call Cancel again from below; the nested call returns here.
    if (std::exchange(_isCancelling, true)) {
        return;
    }
    const auto self = weak_from_this().lock();
    _acceptsFinish = false;
    _run.Reset();
    Failures::Guard([this] { EventBus::Emit(MissionEvents::MissionCanceled, this); });
    // Looping over a copy keeps the iteration valid if a callback adds steps.
    for (const MissionStepPtr& step : std::vector(_steps)) {
        step->_entered.Reset();
        Failures::Guard([&] { step->Cancel(); });
    }
    _currentStepIndex = -1;
    _isCancelling = false;
    std::ignore = _keepAlive.Release();
}

void Mission::FinishStep(MissionStep& missionStep) {
    if (&missionStep != _currentStep) {
        Log::Error("[Mission] FinishStep: Mission step is not current step");
        return;
    }
    // Taking the flag lets one Finish through per entry, so a step that calls it again from its
    // Exit does not skip the next step.
    if (!IsRunning() || !std::exchange(_acceptsFinish, false)) {
        return;
    }
    const auto self = weak_from_this().lock();
    const Lifetime run = _run;
    EventBus::Emit(MissionEvents::MissionStepFinished, &missionStep);
    if (run.IsAlive()) {
        missionStep._entered.Reset();
        missionStep.Exit();
    }
    if (run.IsAlive()) {
        GoToNextStep();
    }
}

void Mission::GoToNextStep() {
    ++_currentStepIndex;
    // With three steps this holds at index 3; a mission without steps completes at index 0, as
    // soon as it starts.
    if (IsFinished()) {
        const auto self = _keepAlive.Release();
        EventBus::Emit(MissionEvents::MissionFinished, this);
        OnComplete.Invoke();
        return;
    }
    _currentStep = _steps[_currentStepIndex].get();
    // Set before Enter, because a step may finish inside it.
    _acceptsFinish = true;
    _currentStep->Enter();
    EventBus::Emit(MissionEvents::MissionStepStarted, _currentStep);
}

} // namespace Brindle
