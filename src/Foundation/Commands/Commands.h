#pragma once

#include "Foundation/Commands/ActionCommands.h"
#include "Foundation/Commands/CommandGroups.h"
#include "Foundation/Commands/TimedCommands.h"
#include "Foundation/Commands/WrapperCommands.h"

/// Short ways to make commands. None is started. A callback comes with its owner, and is skipped once that has ended.
///
///     _intro = Commands::Sequence({
///         Commands::Delay(0.5f),
///         Commands::Action(this, [this] { ShowHand(); }),
///         Commands::Lazy(this, [this] { return SayWord(); }),
///     });
///     _intro->OnComplete.Add(this, &Tutorial::Finish);
///     _intro->Start();                                  // or: co_await _intro;
namespace Brindle::Commands {

inline std::shared_ptr<ConsecutiveCommandGroup> Sequence(std::vector<CommandPtr> commands = {}) {
    return std::make_shared<ConsecutiveCommandGroup>(std::move(commands));
}

inline std::shared_ptr<ParallelCommandGroup> Parallel(std::vector<CommandPtr> commands = {}) {
    return std::make_shared<ParallelCommandGroup>(std::move(commands));
}

template <class F>
auto Action(Lifetime owner, F action) {
    return std::make_shared<ActionCommand<std::invoke_result_t<F&>>>(std::move(owner), std::move(action));
}

/// `action` returns a Task, usually by calling a coroutine method.
template <class F>
auto AsyncAction(Lifetime owner, F action) {
    using Result = decltype(action().Result());
    return std::make_shared<AsyncActionCommand<Result>>(std::move(owner), std::move(action));
}

template <class T>
auto FromTask(Task<T> task) {
    return std::make_shared<TaskCommand<T>>(std::move(task));
}

inline auto If(Lifetime owner, std::function<bool()> condition, CommandPtr command) {
    return std::make_shared<ConditionalCommand>(std::move(owner), std::move(condition), std::move(command));
}

inline auto Lazy(Lifetime owner, std::function<CommandPtr()> commandGetter) {
    return std::make_shared<LazyInitializationCommand>(std::move(owner), std::move(commandGetter));
}

inline auto Manual(CommandPtr command) {
    return std::make_shared<ManualStarterCommand>(std::move(command));
}

/// Awaiting the result goes on after a cancel too.
inline auto Async(CommandPtr command) {
    return std::make_shared<AsyncCommand>(std::move(command));
}

inline auto Delay(float seconds, DelayEnd end = DelayEnd::SameFrame) {
    return std::make_shared<DelayCommand>(seconds, end);
}

inline auto Delayed(CommandPtr command, float seconds, DelayEnd end = DelayEnd::SameFrame) {
    return std::make_shared<DelayWrappedCommand>(std::move(command), seconds, end);
}

inline auto Timer(Lifetime owner, std::function<void()> action, float intervalSeconds) {
    return std::make_shared<TimerCommand>(std::move(owner), std::move(action), intervalSeconds);
}

inline auto Tickable(Lifetime owner, std::function<void()> onTick, std::function<bool()> completeCondition) {
    return std::make_shared<TickableCommand>(std::move(owner), std::move(onTick), std::move(completeCondition));
}

template <class T>
auto UntilValue(UpdatingValue<T>& value, std::type_identity_t<T> completionValue) {
    return std::make_shared<UpdatingValueChangeAwaiterCommand<T>>(value, std::move(completionValue));
}

} // namespace Brindle::Commands
