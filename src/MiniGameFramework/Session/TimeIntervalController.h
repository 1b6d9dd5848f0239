#pragma once

#include "Learning/Entities/UserAppData.h"

#include <optional>
#include <vector>

namespace Brindle {

/// The stretches of real time for which the present run has been played.
class ITimeIntervalController {
public:
    virtual ~ITimeIntervalController() = default;

    /// The seconds of the closed intervals.
    virtual float AggregatePlayedTime() const = 0;
    virtual void ClearIntervals() = 0;
    /// Closes the open interval, or else opens one.
    virtual void AddTimeInterval(float realtimeSinceStartup) = 0;
    virtual bool HasOpenInterval() const = 0;
};

class TimeIntervalController final : public ITimeIntervalController {
public:
    float AggregatePlayedTime() const override;
    void ClearIntervals() override;
    void AddTimeInterval(float realtimeSinceStartup) override;
    bool HasOpenInterval() const override { return _openedAt.has_value(); }

private:
    std::vector<TimeInterval> _gamePlayTimes;
    std::optional<float> _openedAt;
};

} // namespace Brindle
