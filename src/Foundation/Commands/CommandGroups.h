#pragma once

#include "Foundation/Commands/Command.h"

#include <deque>
#include <vector>

namespace Brindle {

/// Runs its members one after another. It uses them up, so a restarted group completes at once.
class ConsecutiveCommandGroup : public Command {
public:
    explicit ConsecutiveCommandGroup(std::vector<CommandPtr> commands = {});

    /// May be called while the group runs.
    ConsecutiveCommandGroup& AddCommand(CommandPtr command);

protected:
    void HandleStart() override { StartNextCommand(); }
    void HandleCancel() override;

private:
    void StartNextCommand();

    /// The running member stays at the head until it completes.
    std::deque<CommandPtr> _queue;
};

/// Runs its members side by side and completes with the last. When one fails, so does the group; the others run on.
class ParallelCommandGroup : public Command {
public:
    explicit ParallelCommandGroup(std::vector<CommandPtr> commands = {}) : _commands(std::move(commands)) {}

    /// A command added to a running group starts at once.
    ParallelCommandGroup& AddCommand(CommandPtr command);

protected:
    void HandleStart() override;
    void HandleCancel() override;

private:
    void StartMember(const CommandPtr& member);

    /// The members that have not completed.
    std::vector<CommandPtr> _commands;
};

} // namespace Brindle
