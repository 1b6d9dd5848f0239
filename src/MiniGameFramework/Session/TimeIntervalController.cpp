/*
 * Pairs up successive time stamps into played intervals and adds up their lengths; a stretch that
 * is still open is not counted.
 */
#include "MiniGameFramework/Session/TimeIntervalController.h"

namespace Brindle {

float TimeIntervalController::AggregatePlayedTime() const {
    float seconds = 0;
    for (const TimeInterval& interval : _gamePlayTimes) {
        // A negative length counts as 0, so 12 and -3 add up to 12.
        seconds += std::max(interval.Delta(), 0.0f);
    }
    return seconds;
}

void TimeIntervalController::ClearIntervals() {
    _gamePlayTimes.clear();
    _openedAt.reset();
}

void TimeIntervalController::AddTimeInterval(float realtimeSinceStartup) {
    if (_openedAt) {
        _gamePlayTimes.push_back({*_openedAt, realtimeSinceStartup});
        _openedAt.reset();
    } else {
        _openedAt = realtimeSinceStartup;
    }
}

} // namespace Brindle
