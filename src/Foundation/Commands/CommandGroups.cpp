#include "Foundation/Commands/CommandGroups.h"

#include <algorithm>

namespace Brindle {

ConsecutiveCommandGroup::ConsecutiveCommandGroup(std::vector<CommandPtr> commands)
    : _queue(commands.begin(), commands.end()) {}

ConsecutiveCommandGroup& ConsecutiveCommandGroup::AddCommand(CommandPtr command) {
    _queue.push_back(std::move(command));
    return *this;
}

void ConsecutiveCommandGroup::StartNextCommand() {
    if (_queue.empty()) {
        Complete();
        return;
    }
    RunInner(_queue.front(), [this] {
        _queue.pop_front();
        StartNextCommand();
    });
}

void ConsecutiveCommandGroup::HandleCancel() {
    if (const auto members = std::exchange(_queue, {}); !members.empty()) {
        members.front()->Cancel();
    }
}

ParallelCommandGroup& ParallelCommandGroup::AddCommand(CommandPtr command) {
    _commands.push_back(command);
    if (IsRunning()) {
        StartMember(command);
    }
    return *this;
}

void ParallelCommandGroup::HandleStart() {
    if (_commands.empty()) {
        Complete();
        return;
    }
    const Lifetime run = WhileRunning();
    for (const CommandPtr& member : std::vector(_commands)) {
        if (run.IsAlive()) {
            StartMember(member);
        }
    }
}

void ParallelCommandGroup::StartMember(const CommandPtr& member) {
    RunInner(member, [this, completed = member.get()] {
        _commands.erase(std::ranges::find(_commands, completed, &CommandPtr::get));
        if (_commands.empty()) {
            Complete();
        }
    });
}

void ParallelCommandGroup::HandleCancel() {
    for (const CommandPtr& member : std::exchange(_commands, {})) {
        member->Cancel();
    }
}

} // namespace Brindle
