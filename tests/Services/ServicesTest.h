#pragma once

#include "Engine/Core/Json.h"
#include "Platform/Storage/Settings.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Development/AnalyticsRecorder.h"
#include "Support/PlatformTest.h"

namespace Brindle {

/// The layers up to the services, composed as in the app but with RecordedSystem in place of the dialogs.
class ServicesTest : public PlatformTest {
protected:
    struct LoggedEvent {
        int Mask;
        EventParameters Parameters;

        bool operator==(const LoggedEvent&) const = default;
    };

    /// Starts the app anew on the same data, with `AppSettings`, and waits for the end of start-up.
    void StartApp();

    std::vector<LoggedEvent> Logged(const std::string& name) const;

    Settings AppSettings;
    /// Runs before the app is composed, to put fakes in place of platform services.
    std::function<void(Container&)> ReplacePlatform;

private:
    AnalyticsRecorder _analytics;
};

} // namespace Brindle
