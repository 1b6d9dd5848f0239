#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

/// Raises a caught exception again as an unhandled failure, so that it is recorded while the catching code goes on.
class ExceptionThrowerScript final : public Component {
public:
    enum class When { Now, NextFrame };

    /// Waits for an instance to wake if there is none.
    static void ThrowExceptionInCoroutine(std::exception_ptr exception);
    static void ThrowExceptionInNewThread(std::exception_ptr exception);

    Task<> ExceptionRoutine(std::exception_ptr exception, When when);

private:
    void Awake() override;
};

} // namespace Brindle
