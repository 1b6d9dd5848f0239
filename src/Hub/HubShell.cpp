#include "Hub/HubShell.h"

#include "Engine/Scene/Scene.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Hub/Audio/AudioManagerScript.h"
#include "Hub/Controller/SleepTimeoutScript.h"
#include "Hub/Controller/WrapperCityAnalyticsScript.h"
#include "Hub/Controller/WrapperCityControllerScript.h"
#include "Hub/FirstRun/FirstRunChain.h"
#include "Hub/FirstRun/GenderSelectionScreenScript.h"
#include "Hub/FirstRun/OnboardingGroupDisplayerScript.h"
#include "Hub/HubWorld.h"
#include "Hub/Launch/WrapperMiniGamesOpenerScript.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/SignIn/AccountScreens.h"

namespace Brindle::Hub {

namespace {

/// A game chosen on the map goes to the opener, which asks for what the game needs and sends the ship.
void AddOpener(Scene& hub) {
    auto& opener = hub.CreateScript<WrapperMiniGamesOpenerScript>("WrapperMiniGamesOpener");
    hub.Services().BindInstance(opener);
    const auto& games = hub.Services().Resolve<WrapperMiniGamesDatabaseScriptableObject>();
    hub.Services().Resolve<LocationMapGeneratorScript>().OnMiniGameChosen.Add(
        opener, [&opener, &games](OnButtonClickControllerBaseScript& button) {
            const MiniGameDataScriptableObject* game = games.GetMiniGameById(button.MiniGameIdentifier().Value);
            opener.OpenMiniGame(button.GetGameName(), button.MiniGameIdentifier(), game ? game->GamePlaySceneName : "",
                                button.Object());
        });
}

} // namespace

void InstallHubServices(Scene& app) {
    BindHubShellServices(app.Services());
    InstallAudioManager(app);
    InstallGameLaunching(app);
}

void BuildHubScene(Scene& hub) {
    Container& services = hub.Services();
    AddHubWorld(hub);
    AddOpener(hub);
    AddAccountScreens(hub);
    services.BindInstance(AddAvatarScreen(hub.Root()));
    services.BindInstance(AddOnboarding(hub.Root()));
    services.Bind<FirstRunChain>();
    hub.CreateScript<SleepTimeoutScript>("SleepTimeout");
    hub.CreateScript<WrapperCityAnalyticsScript>("WrapperCityAnalytics");
    services.BindInstance(hub.CreateScript<WrapperCityControllerScript>("WrapperCityController"));
}

} // namespace Brindle::Hub
