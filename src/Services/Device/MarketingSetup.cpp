/*
 * Holds three independent scripts: one starts a session recording and later ties the device and
 * the user to it, one logs what attribution reports and starts it, and one checks the install
 * referrer and notes two package versions. Construct has to come before Start in each, since the
 * service pointers are null until then. The recording script goes through stages with waits
 * between them, while the last one does its work in one go and removes its object.
 */
#include "Services/Device/MarketingSetup.h"

#include "Data/Local/UserData.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Learning/Entities/UserServices.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/Marketing.h"
#include "Platform/Storage/Settings.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle {

void SmartlookSetupScript::Construct(const Settings& settings, ISessionRecording& recording, IDeviceInformation& device,
                                     Analytics& analytics, ISharedDataService& dataService) {
    _settings = &settings;
    _recording = &recording;
    _device = &device;
    _analytics = &analytics;
    _dataService = &dataService;
}

Task<> SmartlookSetupScript::SetUp() {
    _recording->Start(_settings->SessionRecordingKey);
    co_await NextFrame();
    const std::string deviceId = _device->Description().Id;
    _recording->TrackEvent(DeviceIdEventName, deviceId);

    // The session's address is read only once the recording runs. If it never does, the task stays
    // here, and neither the event nor the user identifier is sent.
    co_await WaitUntil(this, [this] { return _recording->IsRecording(); });
    _analytics->LogEventWithParam(WrapperAnalyticsEvents::OnRecordingStarted,
                                  {{WrapperAnalyticsEvents::RecordingUrlParam, _recording->DashboardSessionUrl()}});

    // There may be no user yet, or one whose id is still blank. The null test has to come first,
    // as the second test reads through the pointer.
    co_await WaitUntil(this, [this] { return _dataService->User() && !_dataService->User()->Id.empty(); });
    const std::string userId = _dataService->User()->Id;
    _recording->SetUserIdentifier(userId, DumpJson({{"DeviceId", deviceId}, {"UserId", userId}}));
}

void AppsFlyerSetupScript::Construct(const Settings& settings, IAttribution& attribution) {
    _settings = &settings;
    _attribution = &attribution;
}

void AppsFlyerSetupScript::Start() {
    const auto log = [this](Event<std::string>& event, const char* label) {
        // The label is captured as a bare pointer, which holds because the calls below pass string
        // literals.
        event.Add(this, [label](const std::string& text) { CDebug::Log("{} {}", label, text); });
    };
    log(_attribution->ConversionDataReceived, "didReceiveConversionData");
    log(_attribution->ConversionDataFailed, "didReceiveConversionDataWithError");
    log(_attribution->AppOpenAttributed, "onAppOpenAttribution");
    log(_attribution->AppOpenAttributionFailed, "onAppOpenAttributionFailure");
    // Started after the listeners are in place, so that a result raised during the start is not
    // missed.
    _attribution->Start(_settings->AttributionKey);
    _attribution->SendEvent("af_login", {});
}

void CampaignMeasurementScript::Construct(UserData& userData, Analytics& analytics, IAttribution& attribution) {
    _userData = &userData;
    _analytics = &analytics;
    _attribution = &attribution;
}

void CampaignMeasurementScript::Start() {
    if (_userData->CityWrapper.IsFirstLaunch()) {
        _attribution->CheckInstallReferrer();
        _userData->CityWrapper.TrackApplicationLaunch();
    }
    NoteVersion("gpa_v", "com.android.vending");
    NoteVersion("gps_v", "com.google.android.gms");
    // Comes last, because this script belongs to the object and the lines above still use its
    // fields.
    Object().Destroy();
}

void CampaignMeasurementScript::NoteVersion(const std::string& key, const std::string& package) {
    const std::optional<std::string> version = _attribution->PackageVersionName(package);
    // When no version is found, the crash key is set to a blank text, while the analytics
    // attribute receives the empty optional itself.
    Crashlytics::SetCustomKey(key, version.value_or(""));
    _analytics->SetAttribute(key, version);
}

} // namespace Brindle
