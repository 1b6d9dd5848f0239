#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Foundation/Tickables/SceneKeepAlive.h"

#include <memory>
#include <optional>

namespace Brindle {

/// A piece of work that can be started and cancelled, and that announces its end once. Commands.h has the stock kinds.
class ICommand {
public:
    virtual ~ICommand() = default;

    /// Ignored while running. What the work throws at once stops the command and passes to the caller.
    virtual void Start() = 0;
    /// Drops the listeners and stops. Ignored when not running, and ever after the first cancel.
    virtual void Cancel() = 0;

    virtual bool IsRunning() const = 0;
    /// Never cleared, not even by a restart.
    virtual bool IsCancelled() const = 0;
    virtual bool IsComplete() const = 0;

    /// The latest run as a task, which is what `co_await command` waits for. A command that was never started starts
    /// now. The task fails with the command, and is cancelled with it: wrap the command in an AsyncCommand to go on.
    virtual Task<> AsTask() = 0;

    /// Listeners serve one run. They are dropped when it ends, along with any that they add.
    Event<> OnComplete;
    /// Raised in place of OnComplete when the work has failed. The error has been logged or is being thrown.
    Event<std::exception_ptr> OnFail;
};

using CommandPtr = std::shared_ptr<ICommand>;

/// The base of every kind of command. While it runs it keeps itself alive, until the scene it was started in ends.
class Command : public ICommand, public Owner, public std::enable_shared_from_this<Command> {
public:
    void Start() override;
    void Cancel() override;

    bool IsRunning() const override { return _isRunning; }
    bool IsCancelled() const override { return _isCancelled; }
    bool IsComplete() const override { return _isComplete; }
    bool IsFailed() const { return _error != nullptr; }

    Task<> AsTask() override;

protected:
    virtual void HandleStart() = 0;
    virtual void HandleCancel() {}

    /// After a cancel it only marks the command complete.
    void Complete();
    /// Stops without completing and raises OnFail. Ignored when not running.
    void Fail(std::exception_ptr error);

    /// Ends with the present run: the owner for whatever that run listens to or waits for.
    Lifetime WhileRunning() const { return _run; }

    /// Starts another command as a part of this run. Its failure fails this command.
    void RunInner(CommandPtr inner, std::function<void()> onComplete);
    /// The same, completing this command when the other does.
    void CompleteAfter(CommandPtr inner);
    /// Completes when the task succeeds, also after a cancel. If it does not, this logs the error and fails.
    void CompleteAfter(Task<> task, std::function<void()> onSuccess = {});

private:
    using Waiters = std::optional<TaskSource<>>;

    /// Holds what must outlast the callbacks of an ending run, any of which may drop or restart the command.
    struct EndedRun {
        std::shared_ptr<Command> Self;
        Waiters Awaiting;
    };

    EndedRun EndRun();
    void DropListeners();
    template <class Announce>
    void AnnounceOnce(Announce announce);

    Scope _run{this};
    SceneKeepAlive _keepAlive;
    Waiters _waiters;
    std::exception_ptr _error;
    bool _isRunning = false;
    bool _isCancelled = false;
    bool _isComplete = false;
};

} // namespace Brindle
