/*
 * Stores pending waits and the states behind them, which Resume and ResumeAtEndOfFrame settle.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Time.h"

#include <vector>

namespace Brindle {

/// The pending waits of Waits.h, in the order they were made. The Runtime drives it.
class WaitQueue {
public:
    // With a Condition, Base and Deadline are ignored, and the wait is cancelled once
    // ConditionOwner has ended. Add fills in MadeInFrame and State.
    struct Wait {
        TimeBase Base = TimeBase::Real;
        double Deadline = 0;
        Lifetime ConditionOwner;
        std::function<bool()> Condition;
        uint64_t MadeInFrame = 0;
        std::shared_ptr<Detail::TaskState> State;
    };

    Task<> Add(Wait wait);
    Task<> AddForEndOfFrame();
    void WakeLater(std::shared_ptr<Detail::TaskState> cancelled);

    void Resume();
    void ResumeAtEndOfFrame();

private:
    using States = std::vector<std::shared_ptr<Detail::TaskState>>;

    std::shared_ptr<Detail::TaskState> MakeState();
    void Succeed(std::shared_ptr<Detail::TaskState> state);
    bool TryFinish(Wait& wait);
    void WakeCancelled();

    std::vector<Wait> _waits;
    std::vector<Wait> _added;
    States _endOfFrame;
    States _cancelled;
    // Swapped with the list about to be woken, and empty again after each pass.
    States _batch;
    // Finished states without another holder, for MakeState to hand out again.
    States _spare;
};

} // namespace Brindle
