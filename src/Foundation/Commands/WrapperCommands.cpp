/*
 * Implements commands that decide whether and when an inner command starts. Once the decision is
 * made, they hand over to WrapperCommand::HandleStart, which ties their end to that of _command.
 * Conditions and getters are callers' code that may end the run, so IsRunning is asked again after
 * them.
 */
#include "Foundation/Commands/WrapperCommands.h"

namespace Brindle {

namespace {

// Settled waits without passing on the outcome. The second await is reached for a failure alone,
// so errors still get to the awaiter and a cancel becomes a normal return.
Task<> IgnoringCancellation(Lifetime, Task<> task) {
    co_await task.Settled();
    if (task.IsFailed()) {
        co_await task;
    }
}

} // namespace

void WrapperCommand::HandleCancel() {
    // Null in a lazy command that has not made its own yet.
    if (const CommandPtr command = _command) {
        command->Cancel();
    }
}

ConditionalCommand::ConditionalCommand(Lifetime owner, std::function<bool()> condition, CommandPtr command)
    : WrapperCommand(std::move(command)), _condition(std::move(owner), std::move(condition)) {}

void ConditionalCommand::HandleStart() {
    if (_condition && _condition() && IsRunning()) {
        WrapperCommand::HandleStart();
    } else {
        Complete();
    }
}

LazyInitializationCommand::LazyInitializationCommand(Lifetime owner, std::function<CommandPtr()> commandGetter)
    : WrapperCommand(nullptr), _commandGetter(std::move(owner), std::move(commandGetter)) {}

void LazyInitializationCommand::HandleStart() {
    if (!_commandGetter) {
        Complete();
        return;
    }
    _command = _commandGetter();
    if (IsRunning()) {
        WrapperCommand::HandleStart();
    }
}

void ManualStarterCommand::StartWrappedCommand() {
    _canStartWrappedCommand = true;
    if (IsRunning()) {
        WrapperCommand::HandleStart();
    }
}

void ManualStarterCommand::HandleStart() {
    if (_canStartWrappedCommand) {
        WrapperCommand::HandleStart();
    }
}

Task<> AsyncCommand::AsTask() {
    return IgnoringCancellation(AppLifetime(), Command::AsTask());
}

void AsyncCommand::HandleStart() {
    // Taken before the start, as the inner command may finish at once and end this run.
    const Lifetime run = WhileRunning();
    WrapperCommand::HandleStart();
    if (!run.IsAlive()) {
        return;
    }
    // Any other end of the inner command ends this run first, so only a cancel gets through.
    const Task<> inner = _command->AsTask();
    inner.Finally(this, [this, run, inner] {
        if (!inner.Error() && run.IsAlive()) {
            Cancel();
        }
    });
}

} // namespace Brindle
