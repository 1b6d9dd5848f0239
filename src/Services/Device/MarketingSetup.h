#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

// Scripts that start the marketing services. What stands in for those records nothing.
namespace Brindle {

class Analytics;
class IAttribution;
class IDeviceInformation;
class ISessionRecording;
class ISharedDataService;
class UserData;
struct Settings;

/// Starts the session recording, and ties it to the device and, once there is one, the user.
class SmartlookSetupScript final : public Component {
public:
    static constexpr char DeviceIdEventName[] = "device_id_tracked";

    void Construct(const Settings& settings, ISessionRecording& recording, IDeviceInformation& device,
                   Analytics& analytics, ISharedDataService& dataService);

private:
    void Start() override { SetUp(); }
    Task<> SetUp();

    const Settings* _settings = nullptr;
    ISessionRecording* _recording = nullptr;
    IDeviceInformation* _device = nullptr;
    Analytics* _analytics = nullptr;
    ISharedDataService* _dataService = nullptr;
};

/// Starts attribution, and logs what it finds out.
class AppsFlyerSetupScript final : public Component {
public:
    void Construct(const Settings& settings, IAttribution& attribution);

private:
    void Start() override;

    const Settings* _settings = nullptr;
    IAttribution* _attribution = nullptr;
};

/// Checks the install referrer at the first launch, notes the store's versions, and destroys its object.
class CampaignMeasurementScript final : public Component {
public:
    void Construct(UserData& userData, Analytics& analytics, IAttribution& attribution);

private:
    void Start() override;
    void NoteVersion(const std::string& key, const std::string& package);

    UserData* _userData = nullptr;
    Analytics* _analytics = nullptr;
    IAttribution* _attribution = nullptr;
};

} // namespace Brindle
