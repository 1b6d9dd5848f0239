#pragma once

#include "Data/Configuration/ABConfigs.h"
#include "Engine/Injection/LazyIfBound.h"

#include <typeinfo>

namespace Brindle {

class IRemoteConfigsLoader;

/// Owns the A/B configurations: loads the saved ones at once, and applies and saves remote values when they arrive.
/// Test `WasConfigLoaded` first, and listen to `OnConfigLoaded` only if it is false.
class ABTestingController final : public Owner {
public:
    ABTestingController(std::vector<std::unique_ptr<IABConfig>> configs, IRemoteConfigsLoader& remoteConfigsLoader,
                        LazyIfBound<IAppAnalytics> analytics);

    Event<IABConfig*> OnConfigLoaded;

    /// Throws `std::out_of_range` for a type that is not registered.
    template <class T>
    T& GetConfig() const {
        return static_cast<T&>(GetConfig(typeid(T)));
    }
    template <class T>
    bool WasConfigLoaded() const {
        const Entry* entry = Find(typeid(T));
        return entry && entry->WasLoaded;
    }

    void DeleteSavedConfigs();

private:
    struct Entry {
        std::unique_ptr<IABConfig> Config;
        bool WasLoaded = false;
    };

    const Entry* Find(const std::type_info& type) const;
    IABConfig& GetConfig(const std::type_info& type) const;
    void OnParametersLoaded();
    void ApplyParameters(IABConfig& config);

    std::vector<Entry> _configs;
    IRemoteConfigsLoader& _remoteConfigsLoader;
    LazyIfBound<IAppAnalytics> _analytics;
};

} // namespace Brindle
