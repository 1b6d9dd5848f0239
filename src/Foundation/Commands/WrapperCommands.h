#pragma once

#include "Foundation/Commands/Command.h"
#include "Foundation/Utils/OwnedFunction.h"

namespace Brindle {

/// Stands in for another command: starts it, ends as it ends, and passes a cancel on.
class WrapperCommand : public Command {
public:
    explicit WrapperCommand(CommandPtr command) : _command(std::move(command)) {}

protected:
    void HandleStart() override { CompleteAfter(_command); }
    void HandleCancel() override;

    CommandPtr _command;
};

/// Runs its command if the condition holds at the start, and otherwise completes at once.
class ConditionalCommand : public WrapperCommand {
public:
    ConditionalCommand(Lifetime owner, std::function<bool()> condition, CommandPtr command);

protected:
    void HandleStart() override;

private:
    OwnedFunction<bool> _condition;
};

/// Makes its command anew at every start.
class LazyInitializationCommand : public WrapperCommand {
public:
    LazyInitializationCommand(Lifetime owner, std::function<CommandPtr()> commandGetter);

protected:
    void HandleStart() override;

private:
    OwnedFunction<CommandPtr> _commandGetter;
};

/// Runs its command once it has been both started and released, in either order.
class ManualStarterCommand : public WrapperCommand {
public:
    using WrapperCommand::WrapperCommand;

    /// Releases the command, for this run and all later ones.
    void StartWrappedCommand();

protected:
    void HandleStart() override;

private:
    bool _canStartWrappedCommand = false;
};

/// A command whose awaiters go on after a cancel too, whether of this command or of the one inside.
class AsyncCommand : public WrapperCommand {
public:
    using WrapperCommand::WrapperCommand;

    Task<> AsTask() override;
    Task<> GetAwaiter() { return AsTask(); }

protected:
    void HandleStart() override;
};

} // namespace Brindle
