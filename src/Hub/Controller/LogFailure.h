#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Log.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle::Hub {

/// For a step that a flow can do without: ends when the task does, and only logs its failure, in the name of the flow.
inline Task<> LogFailure(Lifetime, Task<> task, std::string what, CDebug::Caller flow = CDebug::Caller::current()) {
    co_await task.Settled();
    if (task.IsFailed()) {
        CDebug::LogError(fmt::format("{} failed: {}", what, Failures::Describe(task.Error())), flow);
    }
}

} // namespace Brindle::Hub
