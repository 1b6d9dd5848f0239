#pragma once

#include "Engine/Core/Event.h"
#include "Foundation/Tickables/SceneKeepAlive.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle {

namespace MissionEvents {
/// These two carry a `MissionStep*`.
inline constexpr char MissionStepStarted[] = "mission_step_started";
inline constexpr char MissionStepFinished[] = "mission_step_finished";
/// These two carry a `Mission*`.
inline constexpr char MissionFinished[] = "mission_finished";
inline constexpr char MissionCanceled[] = "mission_canceled";
} // namespace MissionEvents

class Mission;

/// One step of a mission, which decides for itself when it is finished. A step is made for one run.
class MissionStep : public Owner {
public:
    const std::string& GetId() const { return _stepId; }
    void SetId(std::string stepId) { _stepId = std::move(stepId); }
    Mission* GetMission() const;
    void SetMission(Mission& mission);

    virtual void Enter() {}
    /// A cancel also calls it on steps that never entered or have already exited.
    virtual void Exit() {}
    virtual void Cancel() { Exit(); }

    /// The next step enters inside this call, which may be the end of the mission and of this step.
    void Finish();

protected:
    /// Ends when the step exits or is cancelled: the owner for whatever it listens to or waits for.
    Lifetime WhileEntered() const { return _entered; }

private:
    friend class Mission;

    std::string _stepId;
    Handle<Mission> _mission;
    Scope _entered{this};
};

using MissionStepPtr = std::shared_ptr<MissionStep>;

/// Runs steps one after another and reports on the event bus. Make it with `std::make_shared`: while it runs it keeps
/// itself alive, until the scene it was started in ends.
///
///     mission->Add<DelayStep>(1.0f).Add<CallbackStep>(this, [this] { ShowHand(); }).StartMission();
class Mission : public Owner, public std::enable_shared_from_this<Mission> {
public:
    const std::string& GetMissionId() const { return _missionId; }
    Mission& SetId(std::string missionId);

    Mission& AddMissionStep(MissionStepPtr missionStep);
    Mission& AddMissionSteps(const std::vector<MissionStepPtr>& missionSteps);
    template <std::derived_from<MissionStep> Step, class... Arguments>
    Mission& Add(Arguments&&... arguments) {
        return AddMissionStep(std::make_shared<Step>(std::forward<Arguments>(arguments)...));
    }

    /// Starts over from the first step, whatever the state.
    void StartMission();
    /// Cancels every step, entered or not.
    void Cancel();
    /// Refused unless the mission is running and this is its current step.
    void FinishStep(MissionStep& missionStep);

    bool IsFinished() const { return _currentStepIndex >= std::ssize(_steps); }
    bool IsRunning() const { return _currentStepIndex >= 0 && !IsFinished(); }
    /// The step that was started last, or null.
    MissionStep* GetCurrentStep() const { return _currentStep; }

    /// Its listeners stay for later runs.
    Event<> OnComplete;

private:
    void GoToNextStep();

    std::string _missionId;
    std::vector<MissionStepPtr> _steps;
    int _currentStepIndex = -1;
    MissionStep* _currentStep = nullptr;
    /// Whether a Finish is due, which it is not while a step is being finished or cancelled.
    bool _acceptsFinish = false;
    bool _isCancelling = false;
    /// Ends with a cancel or a restart, which any callback may bring about.
    Scope _run{this};
    SceneKeepAlive _keepAlive;
};

} // namespace Brindle
