#pragma once

#include "Engine/Input/PointerHandler.h"

#include <string>

namespace Brindle {

class Analytics;

/// Logs an event for each click on its object.
///
/// No scene carries this or the kind below; they run only in their tests. Even our switched-off controls, the map's
/// inactive games and the menus' locked and coming-soon items, log their taps from their own scripts, since those
/// events carry parameters, which a bare event name cannot; every other screen logs beside what its tap does.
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
