/*
 * Brings up the app's services and the hub's screens for a test, and offers the steps a user would
 * take on them. Starting the app installs the persistent layers, waits for the cold start to be
 * logged and then opens the hub scene. Signing in and loading the user are separate steps, because
 * the shared data holds no user until LoadUser sets one. Input is fed as raw pointer, text and key
 * events, followed by a step that lets the app react.
 */
#include "HubTest.h"

#include "Data/DataInstaller.h"
#include "Data/Local/UserData.h"
#include "Engine/Scene/Scene.h"
#include "Hub/Audio/AudioManagerScript.h"
#include "Hub/SignIn/AccountScreens.h"
#include "Hub/Ui/HubUi.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "MiniGameFramework/SessionInstaller.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Development/AppLayers.h"

namespace Brindle::Hub {

void HubTest::StartApp() {
    Restart();
    // Recording starts before the layers are installed, so that the cold start event awaited below
    // cannot be missed.
    _analytics.Start();
    Scenes().Persistent().Build([](Scene& app) {
        InstallAppLayersUpToServices(app);
        InstallOverlays(app);
        InstallGameScreens(app);
        InstallDebugConsole(app);
        InstallAssetsDownloader(app.Services());
        InstallAudioManager(app);
        InstallHubUiServices(app);
    });
    ASSERT_TRUE(AdvanceUntil([&] { return !Logged("app_cold_start").empty(); }));
    LoadHub();
}

void HubTest::LoadHub(Installer extraBindings) {
    LoadScene(
        [](Scene& hub) {
            AddHubUi(hub);
            AddAccountScreens(hub);
        },
        std::move(extraBindings));
    Step(2);
}

std::vector<HubTest::LoggedEvent> HubTest::Logged(const std::string& name) const {
    std::vector<LoggedEvent> logged;
    for (const AnalyticsRecorder::Entry& entry : _analytics.Named(name)) {
        logged.push_back({entry.Mask, entry.Parameters});
    }
    return logged;
}

FirebaseAuthController& HubTest::Auth() {
    return Get<FirebaseAuthController>();
}

UserData& HubTest::Saved() {
    return Get<UserData>();
}

void HubTest::SignInAnonymously() {
    ASSERT_TRUE(Await(Auth().Authorize(AuthenticationOptions::Anonymous)));
    LoadUser();
}

void HubTest::LoadUser() {
    // Reads the signed-in account without a check, so a sign-in has to come first, either in this
    // run or in one before a restart.
    const std::string id = Auth().CurrentUser()->UserId;
    auto& users = Get<IUserRepository>();
    // The user's document may appear only some time after the sign-in, so time moves on until the
    // cloud knows it.
    ASSERT_TRUE(AdvanceUntil([&] { return Await(users.DoesUserExist(id)); }));
    Get<ISharedDataService>().SetUser(Await(users.GetUserById(id)));
    Step();
}

void HubTest::Tap(std::string_view name) {
    const std::optional<Tappable> found = FindTappable(name);
    ASSERT_TRUE(found) << "Nothing to tap is called " << name;
    ASSERT_EQ(found->State, TapState::Reachable) << name << " cannot be tapped: " << found->Path;
    Input::FeedPointerDown(found->Point);
    // Press and release are fed in separate steps, so the app sees the finger down before it is
    // lifted.
    Step();
    Input::FeedPointerUp(found->Point);
    Step();
}

bool HubTest::CanTap(std::string_view name) {
    const auto found = FindTappable(name);
    return found && found->State == TapState::Reachable;
}

void HubTest::TypeText(std::string_view text) {
    Input::FeedText(text);
    Step();
}

void HubTest::PressKey(Key key) {
    // Unlike a tap, both key events are fed before a single step.
    Input::FeedKeyDown(key);
    Input::FeedKeyUp(key);
    Step();
}

bool HubTest::IsShown(std::string_view text) {
    // The whole text has to match, so "12" is not found in "120".
    return std::ranges::any_of(ListVisibleTexts(), [&](const VisibleText& shown) { return shown.Text == text; });
}

} // namespace Brindle::Hub
