/*
 * Starts the app's service layers for a test and gives helpers to read its logs, tap its interface
 * and sign in. StartApp can be called again within a test, so services have to be looked up anew
 * afterwards.
 */
#include "Hub/ShellTest.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/UiInspection.h"
#include "Hub/HubShell.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "Services/Development/AppLayers.h"

namespace Brindle::Hub {

void ShellTest::StartApp() {
    Restart();
    // Recording starts before the layers are built, so that the events of the start-up are caught
    // too.
    _analytics.Start();
    Scenes().Persistent().Build([](Scene& app) {
        InstallAppLayersUpToServices(app);
        InstallOverlays(app);
        BindHubShellServices(app.Services());
    });
    ASSERT_TRUE(AdvanceUntil([&] { return Logged("app_cold_start").size() == 2; }));
    Step(3);
}

std::vector<EventParameters> ShellTest::Logged(const std::string& name) const {
    std::vector<EventParameters> logged;
    for (const AnalyticsRecorder::Entry& entry : _analytics.Named(name)) {
        logged.push_back(entry.Parameters);
    }
    return logged;
}

int ShellTest::CountLogs(std::string_view part) const {
    // Counts lines, not occurrences: a line that holds the part twice counts once.
    return static_cast<int>(std::ranges::count_if(
        LogLines, [&](const LogLine& line) { return line.Text.find(part) != std::string::npos; }));
}

void ShellTest::Tap(std::string_view tappable) {
    const std::optional<Tappable> found = FindTappable(tappable);
    ASSERT_TRUE(found) << "Nothing to tap is called " << tappable;
    Input::FeedPointerDown(found->Point);
    // The step between press and release lets the press be handled in a frame of its own.
    Step();
    Input::FeedPointerUp(found->Point);
    Step();
}

std::string ShellTest::SignInAnonymously() {
    EXPECT_TRUE(Await(Auth().Authorize(AuthenticationOptions::Anonymous)));
    return Auth().CurrentUser()->UserId;
}

} // namespace Brindle::Hub
