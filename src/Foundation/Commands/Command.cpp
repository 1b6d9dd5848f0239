#include "Foundation/Commands/Command.h"

#include "Foundation/Logging/Crashlytics.h"
#include "Foundation/Utils/ExceptionsUtils.h"

namespace Brindle {

namespace {

void PassFailure(const TaskSource<>& waiters, std::exception_ptr error) {
    if (ExceptionsUtils::ExtractException<TaskCancelled>(error)) {
        waiters.Cancel();
    } else {
        waiters.SetError(error);
    }
}

} // namespace

void Command::Start() {
    if (_isRunning) {
        return;
    }
    const auto self = weak_from_this().lock();
    _isComplete = false;
    _isRunning = true;
    _error = nullptr;
    _keepAlive.Hold(self);
    try {
        HandleStart();
    } catch (...) {
        Fail(std::current_exception());
        throw;
    }
}

void Command::Cancel() {
    if (_isCancelled || !_isRunning) {
        return;
    }
    const auto self = weak_from_this().lock();
    DropListeners();
    _run.Reset();
    const Waiters waiters = std::exchange(_waiters, std::nullopt);
    HandleCancel();
    EndRun();
    _isCancelled = true;
}

void Command::Complete() {
    const EndedRun ended = EndRun();
    _isComplete = true;
    AnnounceOnce([this] { OnComplete.Invoke(); });
    if (ended.Awaiting) {
        ended.Awaiting->SetResult();
    }
}

void Command::Fail(std::exception_ptr error) {
    if (!_isRunning) {
        return;
    }
    const EndedRun ended = EndRun();
    _error = error;
    AnnounceOnce([&] { OnFail.Invoke(error); });
    if (ended.Awaiting) {
        PassFailure(*ended.Awaiting, error);
    }
}

Task<> Command::AsTask() {
    const auto self = weak_from_this().lock();
    if (!_isRunning && !_isComplete && !_isCancelled && !_error) {
        try {
            Start();
        } catch (...) {
            if (!_error) {
                throw;
            }
        }
    }
    if (_isRunning) {
        return (_waiters ? *_waiters : _waiters.emplace()).GetTask();
    }
    const TaskSource<> outcome;
    if (_error) {
        PassFailure(outcome, _error);
    } else if (_isComplete) {
        outcome.SetResult();
    } else {
        outcome.Cancel();
    }
    return outcome.GetTask();
}

void Command::RunInner(CommandPtr inner, std::function<void()> onComplete) {
    if (!inner) {
        throw std::invalid_argument("A command was given no command to run");
    }
    inner->OnComplete.Add(_run, std::move(onComplete));
    inner->OnFail.Add(_run, this, &Command::Fail);
    inner->Start();
}

void Command::CompleteAfter(CommandPtr inner) {
    RunInner(std::move(inner), [this] { Complete(); });
}

void Command::CompleteAfter(Task<> task, std::function<void()> onSuccess) {
    task.Finally(this, [this, onSuccess = std::move(onSuccess)](const Task<>& ended) {
        if (const std::exception_ptr error = ended.Error()) {
            Crashlytics::LogException(error);
            Fail(error);
        } else if (ended.IsCancelled()) {
            Fail(std::make_exception_ptr(TaskCancelled()));
        } else {
            if (onSuccess) {
                onSuccess();
            }
            Complete();
        }
    });
}

Command::EndedRun Command::EndRun() {
    EndedRun ended{weak_from_this().lock(), std::exchange(_waiters, std::nullopt)};
    _isRunning = false;
    std::ignore = _keepAlive.Release();
    _run.Reset();
    return ended;
}

void Command::DropListeners() {
    OnComplete.Clear();
    OnFail.Clear();
}

template <class Announce>
void Command::AnnounceOnce(Announce announce) {
    try {
        announce();
    } catch (...) {
        DropListeners();
        throw;
    }
    DropListeners();
}

} // namespace Brindle
