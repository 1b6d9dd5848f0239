/*
 * Builds commands on game time, some ticked by the scene's registry and some driven by chained
 * delays. StartDelay links the two kinds: it starts a DelayCommand of its own and hands the
 * callback to it under a given lifetime. DelayWrappedCommand uses it once, while TimerCommand
 * starts a new delay after each action.
 */
#include "Foundation/Commands/TimedCommands.h"

#include "Engine/Core/Time.h"

namespace Brindle {

namespace {

void StartDelay(float seconds, DelayEnd end, Lifetime owner, std::function<void()> onComplete) {
    const auto delay = std::make_shared<DelayCommand>(seconds, end);
    delay->OnComplete.Add(std::move(owner), std::move(onComplete));
    delay->Start();
}

} // namespace

void SceneTickingCommand::HandleStart() {
    SceneTickables::GetInstance().Register(WhileRunning(), *this);
}

void SceneTickingCommand::Tick() {
    // HandleTick may release the last other reference to this command, and Fail still needs it.
    const auto self = weak_from_this().lock();
    try {
        HandleTick();
    } catch (...) {
        // Left running, it would throw on every frame and hold up every tick after its own.
        Fail(std::current_exception());
        throw;
    }
}

void DelayCommand::HandleTick() {
    if (!_isWaitingForNextFrame) {
        // With a delay of 0.1 s and ticks of 0.06 s the sum reaches 0.12 on the second tick.
        // SameFrame completes there, NextFrame on the third.
        _passedTime += Time::DeltaTime();
        if (_passedTime < _delaySeconds) {
            return;
        }
        if (_end == DelayEnd::NextFrame) {
            _isWaitingForNextFrame = true;
            return;
        }
    }
    Complete();
}

void DelayWrappedCommand::HandleStart() {
    StartDelay(_delay, _end, this, [this] {
        if (IsCancelled()) {
            Complete();
        } else {
            WrapperCommand::HandleStart();
        }
    });
}

TimerCommand::TimerCommand(Lifetime owner, std::function<void()> timedAction, float intervalSeconds)
    : _timedAction(std::move(owner), std::move(timedAction)), _intervalSeconds(intervalSeconds) {}

void TimerCommand::Resume() {
    if (std::exchange(_isPaused, false)) {
        RunCycle();
    }
}

void TimerCommand::RunCycle() {
    if (_isPaused) {
        return;
    }
    if (!_timedAction) {
        Cancel();
        return;
    }
    const auto self = weak_from_this().lock();
    _cycle.Reset();
    // Taken before the action, which may call Pause and Resume. The nested RunCycle then resets
    // the scope, and the delay below belongs to the ended cycle instead of starting a second
    // chain.
    const Lifetime cycle = _cycle;
    _timedAction();
    StartDelay(_intervalSeconds, DelayEnd::SameFrame, cycle, [this] { RunCycle(); });
}

TickableCommand::TickableCommand(Lifetime owner, std::function<void()> onTick, std::function<bool()> completeCondition)
    : _onTick(owner, std::move(onTick)), _completeCondition(owner, std::move(completeCondition)) {}

void TickableCommand::HandleTick() {
    if (_onTick) {
        _onTick();
    }
    if (!_completeCondition || _completeCondition()) {
        Complete();
    }
}

} // namespace Brindle
