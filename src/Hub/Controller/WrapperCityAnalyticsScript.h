#pragma once

#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindle {
class Analytics;
class ApplicationStatesTracker;
struct BusMessage;
} // namespace Brindle

namespace Brindle::Hub {

/// Turns the hub's bus events into analytics, among them how long the map took to appear and what held it up.
class WrapperCityAnalyticsScript final : public Component {
public:
    void Construct(Analytics& analytics, ApplicationStatesTracker& applicationStatesTracker);

private:
    void OnEnable() override;
    void Start() override { StartTimer(); }
    void StartTimer();
    void ClearCulprits();
    void OnSceneRequested();
    void OnCulprit(const BusMessage& message);
    void OnLaunched();
    void OnSignInPageShown(const BusMessage& message);
    void OnMenuSettingsInitialized(const BusMessage& message);
    void OnPermissionRequestShown(const BusMessage& message);

    Analytics* _analytics = nullptr;
    ApplicationStatesTracker* _applicationStatesTracker = nullptr;
    std::vector<std::string> _loaderCulprits;
    /// Real time. Zero until the component starts, and empty once a launch has been logged.
    std::optional<double> _wrapperSceneRequestedAt = 0.0;
};

} // namespace Brindle::Hub
