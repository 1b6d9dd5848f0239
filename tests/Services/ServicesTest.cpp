/*
 * Restarts the platform, puts settings and fakes in place before the layers are composed over
 * them, and turns recorded entries into comparable events.
 */
#include "ServicesTest.h"

#include "Services/Development/AppLayers.h"

namespace Brindle {

void ServicesTest::StartApp() {
    Restart();
    Get<Settings>() = AppSettings;
    if (ReplacePlatform) {
        ReplacePlatform(Services());
    }
    _analytics.Start();
    Scenes().Persistent().Build([](Scene& app) { InstallAppLayersUpToServices(app); });
    // Start-up has got far enough once the cold start is recorded twice; a few more steps let it
    // settle.
    ASSERT_TRUE(AdvanceUntil([&] { return Logged("app_cold_start").size() == 2; }));
    Step(3);
}

std::vector<ServicesTest::LoggedEvent> ServicesTest::Logged(const std::string& name) const {
    std::vector<LoggedEvent> logged;
    for (const AnalyticsRecorder::Entry& entry : _analytics.Named(name)) {
        logged.push_back({entry.Mask, entry.Parameters});
    }
    return logged;
}

} // namespace Brindle
