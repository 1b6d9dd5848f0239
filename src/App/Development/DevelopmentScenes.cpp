/*
 * Adds the developers' scenes to the loader that already holds the app's own, and opens one of
 * them by name. As both kinds share that loader, the name of an app scene such as the hub's works
 * too, and appears in the list that the error gives. Registration has to come first, because
 * opening checks the name against the loader.
 */
#include "App/Development/DevelopmentScenes.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Text.h"
#include "Engine/Development/UiKitScene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Development/FoundationScenes.h"
#include "Hub/Development/CutsceneScenes.h"
#include "Hub/Development/FirstRunScenes.h"
#include "Hub/Development/HubMapScenes.h"
#include "Hub/Development/HubScreensScene.h"
#include "Learning/Development/VoiceOverScene.h"
#include "MiniGameFramework/Development/GameLaunchScenes.h"
#include "MiniGameFramework/Development/ScreensScene.h"
#include "MiniGames/Cooking/Development/CookingDevelopmentScenes.h"
#include "MiniGames/DressUp/Development/DressUpLaunchScene.h"
#include "MiniGames/Garden/Development/GardenDevelopmentScenes.h"
#include "MiniGames/Maze/Development/MazeDevelopmentScenes.h"
#include "MiniGames/Photo/Development/PhotoDevelopmentScenes.h"
#include "MiniGames/Runner/Development/RunnerDevelopmentScenes.h"
#include "Services/Development/ServicesScene.h"

#include <fmt/format.h>

namespace Brindle {

void RegisterDevelopmentScenes() {
    Scenes().Register("ui_kit", BuildUiKitScene);
    RegisterFoundationScenes(Scenes());
    Scenes().Register("services", BuildServicesScene);
    Scenes().Register("voice_overs", BuildVoiceOverScene);
    Scenes().Register("screens", BuildScreensScene);
    RegisterGameLaunchScenes(Scenes());
    Hub::RegisterHubMapScenes(Scenes());
    Hub::RegisterCutsceneScenes(Scenes());
    Hub::RegisterFirstRunScenes(Scenes());
    Hub::RegisterHubScreensScene(Scenes());
    Maze::RegisterMazeDevelopmentScenes(Scenes());
    Runner::RegisterRunnerDevelopmentScenes(Scenes());
    Photo::RegisterPhotoDevelopmentScenes(Scenes());
    DressUp::RegisterDressUpLaunchScene(Scenes());
    Garden::RegisterGardenDevelopmentScenes(Scenes());
    Cooking::RegisterCookingDevelopmentScenes(Scenes());
}

void OpenDevelopmentScene(std::string_view name) {
    // The check comes before anything is changed, so an unknown name leaves the development mode
    // as it was. Under `RunDesktopApp` the exception ends the app with the list on standard error
    // and a failing exit code.
    if (!Scenes().IsRegistered(name)) {
        throw std::invalid_argument(
            fmt::format("There is no scene \"{}\". The scenes are: {}", name, Join(Scenes().RegisteredNames(), ", ")));
    }
    // Switched on before the load, so that the scene is built with the aids already on.
    Application::EnableDevelopment();
    Scenes().Load(name);
}

} // namespace Brindle
