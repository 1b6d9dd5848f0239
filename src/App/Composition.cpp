/*
 * Sets the app up in two steps: the scenes are registered with the loader under their names, and
 * the persistent scene is filled with the services and objects that the whole app shares.
 * Registering builds nothing by itself here; a scene opens through `Load`, which `OpenFirstScene`
 * calls for the hub. So `ComposeApp` has to run before any scene is opened.
 */
#include "App/Composition.h"

#include "Data/DataInstaller.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/DevTools/DebugStats.h"
#include "Foundation/FoundationInstaller.h"
#include "Hub/HubShell.h"
#include "Hub/HubWorld.h"
#include "Learning/LearningInstaller.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "MiniGameFramework/SessionInstaller.h"
#include "MiniGameFramework/Speech/SpeechInstaller.h"
#include "MiniGames/Cooking/Scene/CookingScene.h"
#include "MiniGames/DressUp/Scene/DressUpScene.h"
#include "MiniGames/Garden/Scene/GardenScene.h"
#include "MiniGames/Maze/Scene/MazeScene.h"
#include "MiniGames/Music/Scene/MusicScene.h"
#include "MiniGames/Photo/Scene/PhotoScene.h"
#include "MiniGames/Runner/Scene/RunnerScene.h"
#include "Services/ServicesInstaller.h"

namespace Brindle {

namespace {

void RegisterScenes(SceneLoader& scenes) {
    // The hub is paired with its builder under the same constant that `OpenFirstScene` loads, so
    // the two names cannot drift apart.
    scenes.Register(Hub::HubSceneName, Hub::BuildHubScene);
    Hub::RegisterMicroGamesMenu(scenes);
    Maze::RegisterMazeScenes(scenes);
    Runner::RegisterRunnerScenes(scenes);
    DressUp::RegisterDressUpScenes(scenes);
    Garden::RegisterGardenScenes(scenes);
    Music::RegisterMusicScenes(scenes);
    Photo::RegisterPhotoScenes(scenes);
    Cooking::RegisterCookingScenes(scenes);
}

} // namespace

void ComposeApp(const PlatformOptions& platform, const Installer& devices) {
    RegisterScenes(Scenes());
    Scenes().Persistent().Build([&](Scene& app) {
        InstallPlatform(app.Services(), platform);
        InstallFoundation(app.Services());
        InstallLearning(app.Services());
        InstallData(app.Services());
        InstallServices(app.Services());
        InstallCrashReporting(app);
        InstallDebugStats(app);
        InstallLocalDialogs(app);
        InstallServiceScripts(app);
        InstallDataScripts(app);
        InstallDebugConsole(app);
        InstallOverlays(app);
        InstallGameScreens(app);
        InstallScreenChecks(app);
        InstallGameSessions(app.Services());
        InstallAssetsDownloader(app.Services());
        InstallSpeechRecognition(app.Services());
        Hub::InstallHubServices(app);
        // An installer added below this line would run after the caller's own bindings, and the
        // caller could no longer replace what it binds.
        devices(app.Services());
    });
}

void OpenFirstScene() {
    Scenes().Load(Hub::HubSceneName);
}

} // namespace Brindle
