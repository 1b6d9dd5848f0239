#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"

#include <vector>

namespace Brindle {

Task<> NextFrame();

/// The end of the current frame, after layout.
Task<> EndOfFrame();

/// Always lasts until the next frame at least.
Task<> Delay(double seconds, TimeBase base = TimeBase::Game);

/// Asks now and then once a frame. It is cancelled if `owner`, on whose behalf the condition looks, ends first.
Task<> WaitUntil(Lifetime owner, std::function<bool()> condition);
Task<> WaitWhile(Lifetime owner, std::function<bool()> condition);

/// Calls `action` after the delay, unless the owner has ended.
Task<> After(Lifetime owner, double seconds, std::function<void()> action, TimeBase base = TimeBase::Game);

/// The next Invoke of an event. It is cancelled if the event or the owner goes first.
template <class... Args>
Task<> WaitFor(Lifetime owner, Event<Args...>& event) {
    const TaskSource<> source;
    auto listening = std::make_shared<Scope>(std::move(owner));
    event.Add(*listening, [source, listening] {
        listening->EndLifetime();
        source.SetResult();
    });
    return source.GetTask();
}

/// Ends when all have. It fails with the first failure in the list, or else is cancelled if any of them was.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Succeeds with the index of the first task to end, however that ended.
Task<size_t> WhenAny(std::vector<Task<>> tasks);

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    return WhenAll(std::vector<Task<>>{tasks...});
}

template <class... T>
Task<size_t> WhenAny(Task<T>... tasks) {
    return WhenAny(std::vector<Task<>>{tasks...});
}

} // namespace Brindle
