/*
 * Logs a cold-start event with the device's model and system when the component starts, and from
 * then on logs each return from a pause. Construct must come before Start, which uses both
 * pointers.
 */
#include "Services/Analytics/Emitters/FirstSignOfLifeEventsScript.h"

#include "Engine/Core/Application.h"
#include "Platform/Device/DeviceInformation.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle {

void FirstSignOfLifeEventsScript::Construct(Analytics& analytics, IDeviceInformation& device) {
    _analytics = &analytics;
    _device = &device;
}

void FirstSignOfLifeEventsScript::Start() {
    using namespace WrapperAnalyticsEvents;
    // The backend's sink is not ready yet. It hears of the start when start-up has finished.
    const DeviceDescription& device = _device->Description();
    // The mask holds each sink of AllAnalyticsSinks but Firebase.
    _analytics->LogEventWithParam(OnAppColdStart,
                                  AnalyticsType::CustomerIO | AnalyticsType::Tarvex | AnalyticsType::ReviewTracker,
                                  {{DeviceModel, device.Model}, {OsVersion, device.OperatingSystem}});
    // The handler hears both directions of the change, and going into a pause logs nothing.
    Application::OnPauseChanged().Add(this, [this](bool isPaused) {
        if (!isPaused) {
            _analytics->LogEvent(OnAppRestoredFromBackground);
        }
    });
}

} // namespace Brindle
