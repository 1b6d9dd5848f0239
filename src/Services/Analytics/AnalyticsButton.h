#pragma once

#include "Engine/Input/PointerHandler.h"

#include <string>

namespace Brindle {

class Analytics;

/// Logs an event for each click on its object.
///
/// For a button whose tap only needs logging. No screen of ours has one: each logs its taps from its own script,
/// beside what the tap does and with the parameters that the event needs, so no scene carries this or the kind below.
class AnalyticsButton : public PointerHandler {
public:
    explicit AnalyticsButton(std::string eventName) : _eventName(std::move(eventName)) {}
    void Construct(Analytics* analytics) { _analytics = analytics; }

    void HandleClick(const PointerEvent&) override { LogEvent(); }

protected:
    void LogEvent();

private:
    std::string _eventName;
    Analytics* _analytics = nullptr;
};

/// Logs only the taps that come while the button of its object is switched off.
class DisabledAnalyticButtonScript final : public AnalyticsButton {
public:
    using AnalyticsButton::AnalyticsButton;

    void HandleClick(const PointerEvent&) override {}

private:
    void OnEnable() override;

    bool _isPressedWhileOff = false;
};

} // namespace Brindle
