/*
 * Builds the app that the launch tests run in. The constructor installs a test platform, starts
 * recording analytics, composes the persistent scene from the app's installers, then loads a small
 * hub and waits for its sign-in, so a test body starts with a user.
 */
#include "LaunchTest.h"

#include "Foundation/DevTools/DebugStats.h"
#include "Hub/HubWorld.h"
#include "MiniGameFramework/Development/Examples/SampleGame.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "MiniGameFramework/SessionInstaller.h"
#include "Platform/PlatformInstaller.h"
#include "Services/Development/AppLayers.h"

namespace Brindle::Hub {

Task<> RecordingAudioManager::SetBackgroundMusic(AudioClip clip) {
    Music.push_back(clip ? clip.Name() : "");
    return CompletedTask();
}

Task<> ScriptedDataCache::CacheMiniGameData(MiniGameIdSO miniGameId) {
    Cached.push_back(miniGameId.Value);
    // The id is recorded before this, so failed reads are listed too. The exchange resets the flag
    // as it reads it, so one read fails and the next succeeds.
    if (std::exchange(FailNext, false)) {
        return FailedTask(std::runtime_error("The learning data could not be read"));
    }
    return CompletedTask();
}

LaunchTest::LaunchTest() {
    InstallPlatform(Services(), {.Kind = PlatformKind::Test,
                                 .DataPath = _folder.Path() / "data",
                                 .SettingsFile = _folder.Path() / "settings.json"});
    Services().Build();
    _analytics.Start();
    Scenes().Persistent().Build([this](Scene& app) {
        Container& services = app.Services();
        InstallAppLayersUpToServices(app, SystemDialogs::OnScreen);
        InstallOverlays(app);
        InstallGameScreens(app);
        InstallGameSessions(services);
        InstallAssetsDownloader(services);
        // The fixture's own members are bound, so tests can read what the app asked of them.
        services.BindInstance<IAudioManager>(Audio);
        services.BindInstance<IMiniGameDataCache>(Cache);
        InstallGameLaunching(app);
    });
    // The hub signs a user in before any game can be tapped.
    Scenes().Register(HubScene, [this](Scene& hub) {
        hub.CreateScript<DevelopmentSignInScript>("SignIn").OnUserRetrieved.Add(this, [this] { _hasUser = true; });
    });
    Scenes().Register(PhotoScene, BuildSampleGameScene);
    Get<IScenesNavigation>().LoadInitialScene(HubScene);
    EXPECT_TRUE(AdvanceUntil([this] { return _hasUser; }));
}

LaunchTest::~LaunchTest() {
    // The engine stops in the destructor's body, while the members bound above still exist; C++
    // destroys them only afterwards.
    EndLifetime();
    StopEngine();
}

} // namespace Brindle::Hub
