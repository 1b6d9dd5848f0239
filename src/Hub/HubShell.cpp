#include "Hub/HubShell.h"

#include "Engine/Scene/Scene.h"
#include "Hub/Audio/AudioManagerScript.h"
#include "Hub/Controller/SleepTimeoutScript.h"
#include "Hub/Controller/WrapperCityAnalyticsScript.h"
#include "Hub/Controller/WrapperCityControllerScript.h"
#include "Hub/FirstRun/FirstRunChain.h"
#include "Hub/FirstRun/GenderSelectionScreenScript.h"
#include "Hub/FirstRun/OnboardingGroupDisplayerScript.h"
#include "Hub/HubWorld.h"
#include "Hub/SignIn/AccountScreens.h"
#include "Hub/Ui/HubUi.h"
#include "MiniGameFramework/Downloads/MinigameDependenciesDownloadStarterScript.h"

namespace Brindle::Hub {

void InstallHubServices(Scene& app) {
    BindHubShellServices(app.Services());
    InstallAudioManager(app);
    InstallHubUiServices(app);
    InstallGameLaunching(app);
}

void BuildHubScene(Scene& hub) {
    Container& services = hub.Services();
    // With the map come the opener and the steps of a launch.
    AddHubWorld(hub);
    AddAccountScreens(hub);
    services.BindInstance(AddAvatarScreen(hub.Root()));
    services.BindInstance(AddOnboarding(hub.Root()));
    services.Bind<FirstRunChain>();
    hub.CreateScript<SleepTimeoutScript>("SleepTimeout");
    hub.CreateScript<WrapperCityAnalyticsScript>("WrapperCityAnalytics");
    // Queues every game's content once a user is set up, so that the map's games fill in as it arrives.
    hub.CreateScript<MinigameDependenciesDownloadStarterScript>("MinigameDependenciesDownloadStarter");
    services.BindInstance(hub.CreateScript<WrapperCityControllerScript>("WrapperCityController"));
    AddHubUi(hub);
}

} // namespace Brindle::Hub
