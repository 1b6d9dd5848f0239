#include "Hub/ShellTest.h"

#include "Data/DataInstaller.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/UiInspection.h"
#include "Foundation/FoundationInstaller.h"
#include "Hub/HubShell.h"
#include "Learning/LearningInstaller.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "Services/ServicesInstaller.h"

namespace Brindle::Hub {

void ShellTest::StartApp() {
    Restart();
    _logged.clear();
    _listening.Reset();
    Analytics::OnAnyEvent().Add(_listening, [this](const std::string& name, AnalyticsType,
                                                   const EventParameters& values) { _logged[name].push_back(values); });
    Scenes().Persistent().Build([](Scene& app) {
        InstallFoundation(app.Services());
        InstallLearning(app.Services());
        InstallData(app.Services());
        InstallServices(app.Services());
        InstallCrashReporting(app);
        InstallDataScripts(app);
        InstallServiceScripts(app);
        InstallOverlays(app);
        BindHubShellServices(app.Services());
    });
    ASSERT_TRUE(AdvanceUntil([&] { return Logged("app_cold_start").size() == 2; }));
    Step(3);
}

int ShellTest::CountLogs(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        LogLines, [&](const LogLine& line) { return line.Text.find(part) != std::string::npos; }));
}

void ShellTest::Tap(std::string_view tappable) {
    const std::optional<Tappable> found = FindTappable(tappable);
    ASSERT_TRUE(found) << "Nothing to tap is called " << tappable;
    Input::FeedPointerDown(found->Point);
    Step();
    Input::FeedPointerUp(found->Point);
    Step();
}

std::string ShellTest::SignInAnonymously() {
    EXPECT_TRUE(Await(Auth().Authorize(AuthenticationOptions::Anonymous)));
    return Auth().CurrentUser()->UserId;
}

} // namespace Brindle::Hub
