#pragma once

#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindle {
class Analytics;
class ApplicationStatesTracker;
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
    void OnWrapperLaunched();
    void OnSignInPageShown(const std::string& context);

    Analytics* _analytics = nullptr;
    ApplicationStatesTracker* _applicationStatesTracker = nullptr;
    std::vector<std::string> _loaderCulprits;
    std::optional<double> _wrapperSceneRequestedAt;
};

} // namespace Brindle::Hub
