#pragma once

#include "Foundation/Commands/WrapperCommands.h"
#include "Foundation/Tickables/SceneTickables.h"

namespace Brindle {

/// The base of the commands that the scene's registry ticks while they run.
class SceneTickingCommand : public Command, private ISceneTickable {
protected:
    void HandleStart() override;
    virtual void HandleTick() = 0;

private:
    void Tick() final;
};

enum class DelayEnd {
    /// On the tick at which the time is up.
    SameFrame,
    NextFrame,
};

/// Waits for game time to pass. It does not rewind, so a second run ends on its first tick.
class DelayCommand : public SceneTickingCommand {
public:
    explicit DelayCommand(float delaySeconds, DelayEnd end = DelayEnd::SameFrame)
        : _delaySeconds(delaySeconds), _end(end) {}

protected:
    void HandleTick() override;

private:
    float _delaySeconds;
    DelayEnd _end;
    float _passedTime = 0;
    bool _isWaitingForNextFrame = false;
};

/// Waits, then runs its command. Once it has been cancelled, it never starts that command again.
class DelayWrappedCommand : public WrapperCommand {
public:
    DelayWrappedCommand(CommandPtr command, float delay, DelayEnd end = DelayEnd::SameFrame)
        : WrapperCommand(std::move(command)), _delay(delay), _end(end) {}

protected:
    void HandleStart() override;

private:
    float _delay;
    DelayEnd _end;
};

/// Runs its action at once and then after every interval. It never completes.
class TimerCommand : public Command {
public:
    TimerCommand(Lifetime owner, std::function<void()> timedAction, float intervalSeconds);

    void Pause() { _isPaused = true; }
    /// Runs the action at once and counts the interval from now. It also revives a cancelled timer.
    void Resume();

protected:
    void HandleStart() override { RunCycle(); }
    void HandleCancel() override { Pause(); }

private:
    void RunCycle();

    OwnedFunction<> _timedAction;
    float _intervalSeconds;
    Scope _cycle{this};
    bool _isPaused = false;
};

/// Calls its action on every tick, and completes when the condition holds after one, or their owner has ended.
class TickableCommand : public SceneTickingCommand {
public:
    TickableCommand(Lifetime owner, std::function<void()> onTick, std::function<bool()> completeCondition);

protected:
    void HandleTick() override;

private:
    OwnedFunction<> _onTick;
    OwnedFunction<bool> _completeCondition;
};

} // namespace Brindle
