/*
 * Moves configuration values between the record on the device, `Data` in memory and the remote
 * values. `Initialize` changes only `Data`, so new values outlast this run only after a `Save`.
 */
#include "Data/Configuration/ABConfigs.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Platform/Storage/RecordStore.h"

namespace Brindle {

template <class T>
bool ABConfigBaseScriptableObject<T>::Load() {
    return _store.Read(_id, [this](const Json& record) { Data = record.get<T>(); });
}

template <class T>
void ABConfigBaseScriptableObject<T>::Save() {
    _store.Save(_id, Data);
}

template <class T>
void ABConfigBaseScriptableObject<T>::Delete() {
    _store.Delete(_id);
}

// The template's members are defined in this file alone, so each record type needs a line here;
// without it, other files that use the type would fail to link.
template class ABConfigBaseScriptableObject<ABLogInData>;
template class ABConfigBaseScriptableObject<RateAppConfigData>;
template class ABConfigBaseScriptableObject<OnboardingConfigData>;
template class ABConfigBaseScriptableObject<MicroGamesAvailabilityData>;
template class ABConfigBaseScriptableObject<MiniGameMenuData>;

namespace {

/// Answers whether the value was there to take.
template <class T>
bool Take(const RemoteValueMap& parameters, std::string_view key, T& target) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) {
        // The target keeps its earlier value, be it loaded or the default.
        return false;
    }
    // `bool` has to be tested first, because it counts as an integral type too.
    if constexpr (std::is_same_v<T, bool>) {
        target = found->second.AsBoolean();
    } else if constexpr (std::is_integral_v<T>) {
        target = found->second.AsInteger();
    } else {
        target = found->second.Text;
    }
    return true;
}

} // namespace

void RateAppConfigScriptableObject::Initialize(const RemoteValueMap& parameters) {
    Take(parameters, RateAppConfigData::IsReviewEnabled, Data.IsEnabled);
    Take(parameters, RateAppConfigData::ReviewCoolOffTime, Data.CoolOffTime);
    Take(parameters, RateAppConfigData::ReviewCoolOffNumber, Data.CoolOffNumber);
    // An empty text leaves the earlier events in place; "a;b" gives the two events "a" and "b".
    if (std::string events; Take(parameters, RateAppConfigData::ReviewAnalyticsEvents, events) && !events.empty()) {
        Data.AnalyticsEvents = Split(events, ';');
    }
}

void OnboardingConfigScriptableObject::Initialize(const RemoteValueMap& parameters) {
    // Here an empty text is taken over as well, and brings back the built-in slides.
    Take(parameters, OnboardingConfigData::ConfigName, Data.Json);
}

void MicroGamesAvailabilityConfigSO::Initialize(const RemoteValueMap& parameters) {
    Take(parameters, MicroGamesAvailabilityData::AreMicroGamesAvailable, Data.AreEnabled);
}

void MiniGameMenuABConfigScriptableObject::Initialize(const RemoteValueMap& parameters) {
    AnalyticsAttributes attributes;
    if (Take(parameters, MiniGameMenuData::ShowOnFirstRunConfigValueName, Data.ShowOnFirstRun)) {
        attributes[MiniGameMenuData::ShowOnFirstRunConfigValueName] = Data.ShowOnFirstRun;
    }
    // Emitted even when the value was absent, then with no attributes.
    EventBus::Emit(InitializedEvent, std::move(attributes));
}

} // namespace Brindle
