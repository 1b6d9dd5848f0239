#include "Hub/Development/HubMapScenes.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Hub/HubWorld.h"
#include "Hub/Launch/WrapperMiniGamesOpenerScript.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/Ship/SpaceshipEvents.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"

namespace Brindle::Hub {

namespace {

enum class Visit { First, Later };

/// Stands in for the hub's controller: shows the map once there is a user.
class MapStandInScript final : public Component {
public:
    MapStandInScript(DevelopmentSignInScript& signIn, Visit visit) : _signIn(signIn), _visit(visit) {}

    void Construct(ISharedDataService& sharedDataService, LocationMapGeneratorScript& map,
                   IScenesNavigation& scenesNavigation) {
        _sharedDataService = &sharedDataService;
        _map = &map;
        // So that the micro-games menu, and any game, can come back here, as to the app's hub.
        if (!scenesNavigation.HasSceneInStack(GetScene().Name())) {
            scenesNavigation.PutSceneToStack(GetScene().Name());
        }
    }

private:
    void Awake() override {
        _signIn.OnUserRetrieved.Add(this, &MapStandInScript::Show);
        // Without the app's launch road, which checks permissions and signs in first, the ship is sent at once.
        if (GetScene().Services().HasBinding<WrapperMiniGamesOpenerScript>()) {
            return;
        }
        // The ship is told its target, the tapped button and its game, before it is told to fly
        // off.
        _map->OnMiniGameChosen.Add(this, [](OnButtonClickControllerBaseScript& button) {
            auto& events = Global<SpaceshipEvents>();
            events.OnShowFlyAnimationTowardsMiniGame.Invoke(button.Object(), button.MiniGameIdentifier());
            events.OnShipFlyOff.Invoke();
        });
    }

    void Show() {
        const UserPtr user = _sharedDataService->User();
        auto hubData = user->GetUserAppData<WrapperUserAppDataEntity>();
        // A user without this record gets a new one. It is added to the user's own list, so the
        // values set below can be found there by whoever asks for the record next.
        if (!hubData) {
            hubData = std::make_shared<WrapperUserAppDataEntity>();
            user->UserAppData.push_back(hubData);
        }
        // The data is written before the map is shown. The flag is overwritten on each call, so
        // "hub_map_first" is a first entry even for a user who has been here before.
        hubData->FirstEntry = _visit == Visit::First;
        // Raises the step but does not lower it: 0 becomes 2, while 5 stays 5.
        hubData->TutorialStep = std::max(hubData->TutorialStep, 2);
        hubData->TutorialFinished = true;
        _map->ShowMapWrapperAndGenerateMapObjects();
    }

    DevelopmentSignInScript& _signIn;
    Visit _visit;
    ISharedDataService* _sharedDataService = nullptr;
    LocationMapGeneratorScript* _map = nullptr;
};

void BuildMapScene(Scene& scene, Visit visit) {
    AddHubWorld(scene);
    auto& signIn = scene.CreateScript<DevelopmentSignInScript>("SignIn");
    scene.CreateScript<MapStandInScript>("MapStandIn", signIn, visit);
}

} // namespace

void RegisterHubMapScenes(SceneLoader& scenes) {
    scenes.Register("hub_map", [](Scene& scene) { BuildMapScene(scene, Visit::Later); });
    scenes.Register("hub_map_first", [](Scene& scene) { BuildMapScene(scene, Visit::First); });
    // The menu may have been registered already, and then that registration is kept.
    if (!scenes.IsRegistered("micro_games_scene")) {
        RegisterMicroGamesMenu(scenes);
    }
}

} // namespace Brindle::Hub
