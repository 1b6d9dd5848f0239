#pragma once

#include "Engine/Async/Threads.h"

#include <optional>
#include <stdexcept>

/// Hands work to the main thread. On the main thread itself, the work is done at once.
namespace Brindle::MainThread {

inline bool IsCurrentThread() {
    return Dispatcher::IsMainThread();
}

/// Waits for the action. At shutdown it returns without having run it.
inline void Run(std::function<void()> action) {
    Dispatcher::RunAndWait(std::move(action));
}

inline void RunAsync(std::function<void()> action) {
    if (IsCurrentThread()) {
        action();
    } else {
        Dispatcher::Post(std::move(action));
    }
}

/// Throws at shutdown, when there is no value to give.
template <class Function>
auto GetValue(Function function) {
    std::optional<decltype(function())> value;
    Run([&] { value = function(); });
    if (!value) {
        throw std::runtime_error("The app ended before the main thread could answer");
    }
    return std::move(*value);
}

inline std::string_view InfoString() {
    return IsCurrentThread() ? "<color=green>Main</color> Thread" : "<color=red>External</color> Thread";
}

} // namespace Brindle::MainThread
