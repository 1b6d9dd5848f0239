/*
 * Fetches remote values and limits how long LoadParameters waits for them. The fetch is a task of
 * its own, so it can end after LoadParameters has returned. Either way it replaces _parameters and
 * then raises OnParametersLoaded.
 */
#include "Data/Configuration/RemoteConfigsLoader.h"

#include "Data/Configuration/ABConfigs.h"
#include "Engine/Async/Waits.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {

namespace {
constexpr double FetchTimeoutSeconds = 6;
constexpr double LongestWaitSeconds = 1;
} // namespace

Task<> FirebaseRemoteConfigsLoader::SetDefaultParameters() {
    return _remoteValues.SetDefaults({
        {RateAppConfigData::IsReviewEnabled, {"false"}},
        {RateAppConfigData::ReviewAnalyticsEvents, {""}},
        {RateAppConfigData::ReviewCoolOffNumber, {"0"}},
        {RateAppConfigData::ReviewCoolOffTime, {"0"}},
        {OnboardingConfigData::ConfigName, {""}},
        {MicroGamesAvailabilityData::AreMicroGamesAvailable, {"false"}},
    });
}

Task<> FirebaseRemoteConfigsLoader::LoadParameters() {
    // The backend fetches afresh every time and takes its time-out with the fetch, so there is nothing to set up.
    CDebug::Log("Remote config CheckFetchTime begin");
    CDebug::Log("Remote config CheckFetchTime end");

    CDebug::Log("Remote config FetchAndActivateSync begin");
    const Task<> fetch = FetchAndApply();
    // The wait ends with whichever comes first. A fetch that takes 3 s lets LoadParameters return
    // after 1 s and still raises the event at 3 s, within its own limit of 6 s.
    co_await WhenAny(fetch, Delay(LongestWaitSeconds, TimeBase::Real));
    if (!fetch.IsDone()) {
        CDebug::Log("Remote config FetchAndActivateSync timed out");
    }
}

Task<> FirebaseRemoteConfigsLoader::FetchAndApply() {
    const Task<> fetch = _remoteValues.FetchAndActivate(FetchTimeoutSeconds);
    // Waits without rethrowing, so a failed fetch is logged and still reaches the event below,
    // which listeners wait for.
    co_await fetch.Settled();
    if (fetch.IsFailed()) {
        CDebug::LogWarning("Could not fetch remote values: {}", Failures::Describe(fetch.Error()));
    }
    // Stored before the event, because listeners read Parameters() while it is raised.
    _parameters = _remoteValues.AllValues();
    OnParametersLoaded.Invoke();
    CDebug::Log("Remote config FetchAndActivateSync end");
}

} // namespace Brindle
