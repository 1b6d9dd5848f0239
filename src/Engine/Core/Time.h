#pragma once

#include "Engine/Core/DateTime.h"

#include <memory>

namespace Brindle {

/// The wall clock and its time zone.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual std::chrono::seconds UtcOffset(DateTime at) const = 0;
};

/// A wall clock that moves only with the frames, so that a run is the same every time.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DateTime start = FromCivil({2026, 1, 5, 9}), std::chrono::seconds offset = {})
        : _start(start), _offset(offset) {}

    DateTime UtcNow() const override;
    std::chrono::seconds UtcOffset(DateTime) const override { return _offset; }

private:
    DateTime _start;
    std::chrono::seconds _offset;
};

/// Game time is scaled and may stand still; real time is neither.
enum class TimeBase { Game, Real };

/// The frame's clocks, in seconds. They move once, at the start of each frame.
namespace Time {

/// Game time since the last frame. A long stall counts as a quarter of a second.
float DeltaTime();
float UnscaledDeltaTime();
float Delta(TimeBase base);

double GameTime();
double RealTime();
double Now(TimeBase base);
uint64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(DateTime utc);
void SetClock(std::unique_ptr<IClock> clock);

/// Only the Runtime calls this.
void AdvanceFrame(double realSeconds);

} // namespace Time

} // namespace Brindle
