#include "ServicesTest.h"

#include "Data/DataInstaller.h"
#include "Foundation/FoundationInstaller.h"
#include "Learning/LearningInstaller.h"
#include "Services/ServicesInstaller.h"

namespace Brindle {

void ServicesTest::StartApp() {
    Restart();
    Get<Settings>() = AppSettings;
    if (ReplacePlatform) {
        ReplacePlatform(Services());
    }
    _logged.clear();
    Analytics::OnAnyEvent().Add(this,
                                [this](const std::string& name, AnalyticsType mask, const EventParameters& parameters) {
                                    _logged[name].push_back({static_cast<int>(mask), parameters});
                                });
    Scenes().Persistent().Build([](Scene& app) {
        InstallFoundation(app.Services());
        InstallLearning(app.Services());
        InstallData(app.Services());
        InstallServices(app.Services());
        InstallCrashReporting(app);
        InstallDataScripts(app);
        InstallServiceScripts(app);
    });
    ASSERT_TRUE(AdvanceUntil([&] { return Logged("app_cold_start").size() == 2; }));
    Step(3);
}

} // namespace Brindle
