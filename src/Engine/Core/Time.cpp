/*
 * Keeps all clocks in one global record whose times only AdvanceFrame moves, so every reader
 * within a frame sees the same values. Wall-clock questions go to the installed IClock; the
 * default one computes its answer from the real time kept here.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Global.h"

#include <algorithm>

namespace Brindle {

namespace {

constexpr double LongestGameStep = 0.25;

struct Clocks {
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    double Game = 0;
    double Real = 0;
    uint64_t Frame = 0;
    std::unique_ptr<IClock> Wall = std::make_unique<VirtualClock>();
};

} // namespace

DateTime VirtualClock::UtcNow() const {
    // Rounded to whole microseconds after adding up in double; the result changes only when a
    // frame advances the real time.
    return _start + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Time::RealTime()));
}

float Time::DeltaTime() {
    return Global<Clocks>().Delta;
}

float Time::UnscaledDeltaTime() {
    return Global<Clocks>().UnscaledDelta;
}

float Time::Delta(TimeBase base) {
    return base == TimeBase::Game ? DeltaTime() : UnscaledDeltaTime();
}

double Time::GameTime() {
    return Global<Clocks>().Game;
}

double Time::RealTime() {
    return Global<Clocks>().Real;
}

double Time::Now(TimeBase base) {
    return base == TimeBase::Game ? GameTime() : RealTime();
}

uint64_t Time::FrameCount() {
    return Global<Clocks>().Frame;
}

float Time::TimeScale() {
    return Global<Clocks>().Scale;
}

void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so game time can stop but not be scaled backwards. The new scale
    // counts from the next AdvanceFrame; the current delta stays as it is.
    Global<Clocks>().Scale = std::max(scale, 0.0f);
}

DateTime Time::UtcNow() {
    return Global<Clocks>().Wall->UtcNow();
}

DateTime Time::LocalNow() {
    return ToLocal(UtcNow());
}

DateTime Time::ToLocal(DateTime utc) {
    // The offset is asked for the moment being converted, not for the present, as a zone's offset
    // can differ between dates.
    return utc + Global<Clocks>().Wall->UtcOffset(utc);
}

void Time::SetClock(std::unique_ptr<IClock> clock) {
    // Takes ownership and destroys the previous clock. The new one must not be null, since the
    // wall-clock functions use it unchecked.
    Global<Clocks>().Wall = std::move(clock);
}

void Time::AdvanceFrame(double realSeconds) {
    Clocks& clocks = Global<Clocks>();
    // The cap comes before the scale: a stall of 2 seconds at scale 2 adds 0.25 * 2 = 0.5 to game
    // time, but the full 2 to real time.
    const double gameSeconds = std::min(realSeconds, LongestGameStep) * clocks.Scale;
    clocks.Delta = static_cast<float>(gameSeconds);
    clocks.UnscaledDelta = static_cast<float>(realSeconds);
    // The totals add the doubles, not the float deltas, so float rounding does not pile up over a
    // long run.
    clocks.Game += gameSeconds;
    clocks.Real += realSeconds;
    ++clocks.Frame;
}

} // namespace Brindle
