#pragma once

#include "Foundation/Commands/Command.h"
#include "Foundation/Utils/OwnedFunction.h"
#include "Foundation/Utils/UpdatingValue.h"

#include <variant>

namespace Brindle {

/// What a command keeps of a result of type T: the value, or nothing for void.
template <class T>
using CommandResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// Calls its action and completes, all inside Start. If the action's owner has ended, it only completes.
template <class T = void>
class ActionCommand : public Command {
public:
    ActionCommand(Lifetime owner, std::function<T()> action) : _action(std::move(owner), std::move(action)) {}

    /// The result of the latest run.
    CommandResult<T> Data{};

protected:
    void HandleStart() override {
        if (_action) {
            if constexpr (std::is_void_v<T>) {
                _action();
            } else {
                Data = _action();
            }
        }
        Complete();
    }

private:
    OwnedFunction<T> _action;
};

/// The base of the commands that wait for a task. A cancel leaves the task running. A task that fails or is cancelled
/// fails the command.
template <class T>
class TaskAwaitingCommand : public Command {
protected:
    void Await(Task<T> task, CommandResult<T>& result) {
        CompleteAfter(task, [task, &result] {
            if constexpr (std::is_void_v<T>) {
                task.Result();
                result = {};
            } else {
                result = task.Result();
            }
        });
    }
};

/// Waits for a task that is already running.
template <class T = void>
class TaskCommand : public TaskAwaitingCommand<T> {
public:
    explicit TaskCommand(Task<T> task) : _task(std::move(task)) {}

    CommandResult<T> Data{};

protected:
    void HandleStart() override { this->Await(_task, Data); }

private:
    Task<T> _task;
};

/// Asks its action for a task at every start, and waits for that.
template <class T = void>
class AsyncActionCommand : public TaskAwaitingCommand<T> {
public:
    AsyncActionCommand(Lifetime owner, std::function<Task<T>()> action)
        : _action(std::move(owner), std::move(action)) {}

    CommandResult<T> Value{};

protected:
    void HandleStart() override { this->Await(_action ? _action() : Task<T>(), Value); }

private:
    OwnedFunction<Task<T>> _action;
};

/// Completes when a value is, or becomes, the wanted one. The value's holder must outlive the command's start.
template <class T>
class UpdatingValueChangeAwaiterCommand : public Command {
public:
    UpdatingValueChangeAwaiterCommand(UpdatingValue<T>& updatingValue, T completionValue)
        : _updatingValue(updatingValue), _completionValue(std::move(completionValue)) {}

protected:
    void HandleStart() override {
        _updatingValue.OnValueChange.Add(WhileRunning(), [this] { CompleteIfReached(); });
        CompleteIfReached();
    }

private:
    void CompleteIfReached() {
        if (_updatingValue.Value() == _completionValue) {
            Complete();
        }
    }

    UpdatingValue<T>& _updatingValue;
    T _completionValue;
};

} // namespace Brindle
