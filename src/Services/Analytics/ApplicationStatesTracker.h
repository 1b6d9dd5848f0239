#pragma once

#include "Services/Analytics/WrapperAnalyticsEvents.h"

#include <deque>
#include <string>

namespace Brindle {

/// The last few places that the child has been to, oldest first. Events name the newest as their source.
class ApplicationStatesTracker {
public:
    static constexpr size_t Capacity = 5;

    void AddState(std::string state) {
        _states.push_back(std::move(state));
        if (_states.size() > Capacity) {
            _states.pop_front();
        }
    }

    const std::deque<std::string>& States() const { return _states; }
    const std::string& LastState() const { return _states.back(); }

private:
    std::deque<std::string> _states{WrapperAnalyticsEvents::OnWrapperLaunchedSourceAppStartParam};
};

} // namespace Brindle
