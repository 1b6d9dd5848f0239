#include "LaunchTest.h"

#include "Data/DataInstaller.h"
#include "Foundation/DevTools/DebugStats.h"
#include "Foundation/FoundationInstaller.h"
#include "Hub/HubWorld.h"
#include "Learning/LearningInstaller.h"
#include "MiniGameFramework/Development/Examples/SampleGame.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "MiniGameFramework/SessionInstaller.h"
#include "Platform/PlatformInstaller.h"
#include "Services/Analytics/Analytics.h"
#include "Services/ServicesInstaller.h"

namespace Brindle::Hub {

Task<> RecordingAudioManager::SetBackgroundMusic(AudioClip clip) {
    Music.push_back(clip ? clip.Name() : "");
    return CompletedTask();
}

Task<> ScriptedDataCache::CacheMiniGameData(MiniGameIdSO miniGameId) {
    Cached.push_back(miniGameId.Value);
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
    Analytics::OnAnyEvent().Add(this,
                                [this](const std::string& name, AnalyticsType mask, const EventParameters& parameters) {
                                    _logged.push_back({name, static_cast<int>(mask), parameters});
                                });
    Scenes().Persistent().Build([this](Scene& app) {
        Container& services = app.Services();
        InstallFoundation(services);
        InstallLearning(services);
        InstallData(services);
        InstallServices(services);
        InstallCrashReporting(app);
        InstallLocalDialogs(app);
        InstallServiceScripts(app);
        InstallDataScripts(app);
        InstallOverlays(app);
        InstallGameScreens(app);
        InstallGameSessions(services);
        InstallAssetsDownloader(services);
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
    EndLifetime();
    StopEngine();
}

std::vector<LaunchTest::LoggedEvent> LaunchTest::Logged(std::initializer_list<std::string_view> names) const {
    std::vector<LoggedEvent> found;
    std::ranges::copy_if(_logged, std::back_inserter(found),
                         [&](const LoggedEvent& event) { return std::ranges::find(names, event.Name) != names.end(); });
    return found;
}

std::vector<std::string> LaunchTest::LoggedNames() const {
    std::vector<std::string> names;
    for (const LoggedEvent& event : _logged) {
        names.push_back(event.Name);
    }
    return names;
}

} // namespace Brindle::Hub
