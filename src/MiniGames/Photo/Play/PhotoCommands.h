#pragma once

#include "Engine/Core/Event.h"
#include "Foundation/Tickables/SceneTickables.h"

namespace Brindle::Photo {

class PauseStateScript;

/// The photo game's own small command: executed, ticked while registered, and completed once with a success flag.
class Command : public ISceneTickable, public Owner {
public:
    Command();

    bool IsExecuting() const { return _isExecuting; }
    /// Handlers stay until their owner removes them.
    Event<bool> Completed;

    Command& Execute();
    /// Only while executing.
    void Complete(bool success);
    /// Ends a running command early; one that has ended ignores it.
    void Terminate(bool success);

    void Tick() final;

protected:
    virtual void OnExecute() {}
    virtual void OnTick() {}
    virtual void OnComplete(bool /*success*/) {}
    virtual void OnTerminate() {}

    void RegisterAsTickable();
    void UnregisterAsTickable();

private:
    SceneTickables* _tickables;
    Scope _ticks{this};
    bool _isExecuting = false;
};

/// Waits for game seconds that pass while the game is not paused.
class WaitForSecondsCommand final : public Command {
public:
    WaitForSecondsCommand(float seconds, PauseStateScript* pauseState) : Seconds(seconds), _pauseState(pauseState) {}

    float Seconds;

private:
    void OnExecute() override;
    void OnTick() override;

    PauseStateScript* _pauseState;
    double _startTime = 0;
};

} // namespace Brindle::Photo
