#pragma once

#include "Engine/Input/PointerHandler.h"

#include <string>

namespace Brindle {

class Analytics;

/// Logs an event for each click on its object.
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
