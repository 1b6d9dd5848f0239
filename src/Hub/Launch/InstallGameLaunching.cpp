/*
 * Fills the app-wide container with what a launch needs: the cut-scene view, the player and the
 * launcher are created in the scene and bound as instances, while the data provider, the launch
 * commands and the load controller are bound by type.
 */
#include "Engine/Scene/Scene.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/CutsceneData.h"
#include "Hub/Cutscenes/CutscenePlayerScript.h"
#include "Hub/HubWorld.h"
#include "Hub/Launch/MiniGameLaunchCommands.h"
#include "Hub/Launch/MiniGameLoadController.h"
#include "Hub/Launch/MiniGamesLauncherScript.h"

namespace Brindle::Hub {

void InstallGameLaunching(Scene& app) {
    Container& services = app.Services();
    services.BindInstance(AddCutscenesView(app.Root()));
    services.BindInstance(app.CreateScript<CutscenePlayerScript>("CutscenePlayer"));
    services.Bind<CutscenesDataProvider>();
    services.BindInstance(app.CreateScript<MiniGamesLauncherScript>("MiniGamesLauncher"));
    services.Bind<LaunchMiniGameCommand>();
    services.Bind<MiniGameLoadController>();
}

} // namespace Brindle::Hub
