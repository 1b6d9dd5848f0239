/*
 * Turns delays, conditions and frame boundaries into entries of the global WaitQueue, and joins
 * several tasks into one. A Combination links a watcher into each unfinished task and applies its
 * rule whenever one is woken. The rule looks at the present status of the tasks and settles the
 * combination once it can.
 */
#include "Engine/Async/Waits.h"

#include "Engine/Async/WaitQueue.h"
#include "Engine/Core/Global.h"

#include <algorithm>
#include <list>

namespace Brindle {

namespace {

using Detail::TaskState;

/// A task that follows others. It holds them and they do not hold it, so it goes when nobody waits for it.
class Combination : public Detail::TaskStateWithValue<size_t>, public std::enable_shared_from_this<Combination> {
public:
    using Rule = void (*)(const std::shared_ptr<Combination>& self, const std::vector<Task<>>& tasks);

    static Task<size_t> Make(std::vector<Task<>> tasks, Rule rule) {
        const auto self = std::make_shared<Combination>();
        self->_tasks = std::move(tasks);
        self->_rule = rule;
        for (const Task<>& task : self->_tasks) {
            if (!task.IsDone()) {
                task.SharedState()->AddWaiter(self->_watchers.emplace_back(*self));
            }
        }
        // With an empty list, or with tasks that are already done, no watcher might ever fire, so
        // the rule is applied once here.
        self->Check();
        return Task<size_t>(self);
    }

private:
    struct Watcher final : Detail::TaskWaiter {
        explicit Watcher(Combination& parent) : Parent(parent) {}
        void Wake() override { Parent.Check(); }
        Combination& Parent;
    };

    void Check() {
        // Settling may wake a flow that drops the last outside reference; this one keeps the
        // object and its tasks alive until the rule returns.
        const auto self = shared_from_this();
        if (Status() == TaskStatus::Pending) {
            _rule(self, _tasks);
        }
    }

    std::vector<Task<>> _tasks;
    // A list keeps every watcher at a fixed address, since the awaited states link to it.
    std::list<Watcher> _watchers;
    Rule _rule = nullptr;
};

void FinishWithFirst(const std::shared_ptr<Combination>& self, const std::vector<Task<>>& tasks) {
    // Position decides, not time: if tasks 1 and 2 are both done at the check, the value is 1. A
    // failed or cancelled task counts as done too.
    const auto first = std::ranges::find_if(tasks, &Task<>::IsDone);
    if (first != tasks.end()) {
        self->Value = static_cast<size_t>(first - tasks.begin());
        TaskState::Succeed(self);
    }
}

void FinishWithAll(const std::shared_ptr<Combination>& self, const std::vector<Task<>>& tasks) {
    if (!std::ranges::all_of(tasks, &Task<>::IsDone)) {
        return;
    }
    std::exception_ptr firstError;
    // The loop goes on after the first error, because asking marks each failure as observed; the
    // others would otherwise be reported separately.
    for (const Task<>& task : tasks) {
        if (const auto error = task.Error(); error && !firstError) {
            firstError = error;
        }
    }
    if (firstError) {
        TaskState::Fail(self, firstError);
    } else if (std::ranges::any_of(tasks, &Task<>::IsCancelled)) {
        TaskState::Cancel(self);
    } else {
        // An empty list also ends here, and succeeds with 0.
        self->Value = tasks.size();
        TaskState::Succeed(self);
    }
}

} // namespace

Task<> NextFrame() {
    return Global<WaitQueue>().Add({});
}

Task<> EndOfFrame() {
    return Global<WaitQueue>().AddForEndOfFrame();
}

Task<> Delay(double seconds, TimeBase base) {
    // Zero or negative seconds still wait for a later frame, as the queue passes over waits made
    // in the current one.
    return Global<WaitQueue>().Add({.Base = base, .Deadline = Time::Now(base) + seconds});
}

Task<> WaitUntil(Lifetime owner, std::function<bool()> condition) {
    // A condition that already holds costs no frame. For a dead owner the condition is not called,
    // and the queue cancels the wait at a later Resume.
    if (owner.IsAlive() && condition()) {
        return CompletedTask();
    }
    return Global<WaitQueue>().Add({.ConditionOwner = std::move(owner), .Condition = std::move(condition)});
}

Task<> WaitWhile(Lifetime owner, std::function<bool()> condition) {
    return WaitUntil(std::move(owner), [condition = std::move(condition)] { return !condition(); });
}

Task<> After(Lifetime owner, double seconds, std::function<void()> action, TimeBase base) {
    // If the owner ends first, the action does not run and the returned task is cancelled.
    return Delay(seconds, base).Then(std::move(owner), std::move(action));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    return Combination::Make(std::move(tasks), FinishWithAll);
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    return Combination::Make(std::move(tasks), FinishWithFirst);
}

Task<> Detail::WhenSettled(Task<> task) {
    // WhenAny succeeds however the task ended and does not ask for its error, so a failure stays
    // unobserved until the caller looks.
    return task.IsDone() ? CompletedTask() : Task<>(WhenAny(std::move(task)));
}

} // namespace Brindle
