#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Log.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle::Hub {

/// For a step that a flow can do without: ends when the task does, and only logs its failure.
inline Task<> LogFailure(Lifetime, Task<> task, std::string what) {
    co_await task.Settled();
    if (task.IsFailed()) {
        CDebug::LogError("{} failed: {}", what, Failures::Describe(task.Error()));
    }
}

} // namespace Brindle::Hub
