/*
 * Loads the saved configurations on construction, then waits for the remote loader to report that
 * a fetch has ended. OnParametersLoaded then initializes each configuration from the loader's
 * parameters, saves it, passes its attributes to analytics and tells listeners. Lookups go through
 * Find, which compares run-time types.
 */
#include "Data/Configuration/ABTestingController.h"

#include "Data/Configuration/RemoteConfigsLoader.h"
#include "Foundation/Logging/CDebug.h"

#include <algorithm>

namespace Brindle {

ABTestingController::ABTestingController(std::vector<std::unique_ptr<IABConfig>> configs,
                                         IRemoteConfigsLoader& remoteConfigsLoader,
                                         LazyIfBound<IAppAnalytics> analytics)
    : _remoteConfigsLoader(remoteConfigsLoader), _analytics(analytics) {
    for (std::unique_ptr<IABConfig>& config : configs) {
        const bool wasLoaded = config->Load();
        _configs.push_back({std::move(config), wasLoaded});
    }
    _remoteConfigsLoader.OnParametersLoaded.Add(this, &ABTestingController::OnParametersLoaded);
}

// Removes the saved copies only: the objects in memory and their WasLoaded flags stay, and the
// next OnParametersLoaded saves them again.
void ABTestingController::DeleteSavedConfigs() {
    for (const Entry& entry : _configs) {
        entry.Config->Delete();
    }
}

const ABTestingController::Entry* ABTestingController::Find(const std::type_info& type) const {
    const auto found = std::ranges::find_if(_configs, [&](const Entry& entry) {
        const IABConfig& config = *entry.Config;
        // The match is on the exact class, which the header's static_cast relies on; asking for a
        // base class finds nothing.
        return typeid(config) == type;
    });
    return found != _configs.end() ? &*found : nullptr;
}

IABConfig& ABTestingController::GetConfig(const std::type_info& type) const {
    const Entry* entry = Find(type);
    if (!entry) {
        throw std::out_of_range(fmt::format("No A/B configuration of type {} is registered", type.name()));
    }
    return *entry->Config;
}

void ABTestingController::OnParametersLoaded() {
    // Screens wait for their configuration, so no failure may keep one from becoming ready.
    for (Entry& entry : _configs) {
        ApplyParameters(*entry.Config);
        // Set before the event, so a listener that calls WasConfigLoaded gets true.
        entry.WasLoaded = true;
        Failures::Guard([&] { OnConfigLoaded.Invoke(entry.Config.get()); });
    }
}

void ABTestingController::ApplyParameters(IABConfig& config) {
    try {
        // If this throws, the configuration is neither saved nor reported to analytics, but
        // OnParametersLoaded goes on to the next one.
        config.Initialize(_remoteConfigsLoader.Parameters());
        config.Save();
        const std::optional<AnalyticsAttributes> attributes = config.GetAttributesForAnalytics();
        if (attributes && _analytics.Get()) {
            _analytics.Get()->SetAttributes(*attributes);
        }
    } catch (const std::exception& error) {
        CDebug::LogError("Could not apply remote values to {}: {}", config.Id(), error.what());
    }
}

} // namespace Brindle
