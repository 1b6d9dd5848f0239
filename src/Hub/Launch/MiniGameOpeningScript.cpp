/*
 * Carries a launch through steps that events set off: a chosen button starts the permission check,
 * a completed check calls the opener, the flight starts the cut scene's load, and the arrival
 * waits for that load before it starts the game's. The flight stores `_cutsceneLoad` and the
 * arrival reads it, so the flight's event must come first for a cut scene to be found.
 * AddGameOpening puts the opener and this script into a hub scene.
 */
#include "Hub/Launch/MiniGameOpeningScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Commands/WrapperCommands.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Cutscenes/CutsceneLoadCommands.h"
#include "Hub/Cutscenes/FirstEntryController.h"
#include "Hub/Launch/CheckMiniGamePermissionsCommand.h"
#include "Hub/Launch/MiniGameLoadController.h"
#include "Hub/Launch/WrapperMiniGamesOpenerScript.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/Ship/SpaceshipEvents.h"

namespace Brindle::Hub {

void MiniGameOpeningScript::Construct(LocationMapGeneratorScript& map, WrapperMiniGamesOpenerScript& opener,
                                      IPermissionService& permissionService,
                                      const MiniGameIdCatalogueSO& miniGameIdCatalogue,
                                      RequestAccessUIScript& requestAccessUI,
                                      CutscenesDataProvider& cutscenesDataProvider,
                                      MiniGameLoadController& miniGameLoadController, Preferences& preferences) {
    _map = &map;
    _opener = &opener;
    _permissionService = &permissionService;
    _miniGameIdCatalogue = &miniGameIdCatalogue;
    _requestAccessUI = &requestAccessUI;
    _cutscenesDataProvider = &cutscenesDataProvider;
    _miniGameLoadController = &miniGameLoadController;
    _preferences = &preferences;
}

void MiniGameOpeningScript::OnEnable() {
    _map->OnMiniGameChosen.Add(WhileEnabled(), this, &MiniGameOpeningScript::CheckPermissionsAndOpen);
    auto& ship = Global<SpaceshipEvents>();
    ship.OnShowFlyAnimationTowardsMiniGame.Add(WhileEnabled(), this, &MiniGameOpeningScript::LoadCutscene);
    ship.OnArrivedAtMiniGame.Add(WhileEnabled(), this, &MiniGameOpeningScript::LoadMiniGame);
}

void MiniGameOpeningScript::OnDestroy() {
    // A hub that ends under a flight or a load leaves no launch behind for the next one.
    _miniGameLoadController->CallOffLaunch();
}

void MiniGameOpeningScript::CheckPermissionsAndOpen(OnButtonClickControllerBaseScript& button) {
    // The check may outlast the button, so both callbacks go through a handle and do nothing once
    // the button is gone.
    const Handle<OnButtonClickControllerBaseScript> tapped = button;
    _permissionCheck = std::make_shared<CheckMiniGamePermissionsCommand>(
        *_permissionService, *_miniGameIdCatalogue, button.MiniGameIdentifier(), *_requestAccessUI, [tapped] {
            if (tapped) {
                tapped->OnPermissionDenied();
            }
        });
    // Added before Start, so that a check which completes at once is still heard.
    _permissionCheck->OnComplete.Add(this, [this, tapped] {
        if (tapped) {
            _opener->OpenMiniGame(tapped->GetGameName(), tapped->MiniGameIdentifier(), tapped->GamePlaySceneName(),
                                  tapped->Object());
        }
    });
    _permissionCheck->Start();
}

void MiniGameOpeningScript::LoadCutscene(SceneObject&, const MiniGameIdSO& miniGameId) {
    // It loads during the flight, so that the show can begin on arrival.
    _cutsceneLoad = std::make_shared<CutsceneLoadCommand>(miniGameId.Value, *_cutscenesDataProvider);
    _cutsceneLoad->Start();
}

Task<> MiniGameOpeningScript::LoadMiniGame(MiniGameIdSO miniGameId) {
    // The local copy keeps this load alive and unchanged across the wait, even if a later flight
    // replaces the field. It is null when no flight came first, and the game then loads without a
    // cut scene.
    const std::shared_ptr<CutsceneLoadCommand> cutsceneLoad = _cutsceneLoad;
    if (cutsceneLoad && cutsceneLoad->IsRunning()) {
        co_await WaitWhile(this, [cutsceneLoad] { return cutsceneLoad->IsRunning(); });
    }
    bool hasFailed = false;
    Scope listening(this);
    // A failure is told by this event, so the listener has to be there before the load starts.
    // `listening` is declared after `hasFailed` and so ends before it, which keeps the captured
    // reference valid.
    _miniGameLoadController->OnLoadFailed.Add(listening, [&hasFailed] { hasFailed = true; });
    const auto load = _miniGameLoadController->LoadMiniGame(
        miniGameId, cutsceneLoad ? cutsceneLoad->CutsceneData() : std::optional<CutsceneScriptableObject>());
    co_await load->GetAwaiter();
    // After a failure the first entry stays unmarked, so the next try still counts as the first.
    if (!hasFailed) {
        // Its cut scene goes faster from now on.
        MiniGameFirstEntrySetterScript::SetFirstEntryCutsceneForMiniGame(*_preferences, miniGameId);
    }
}

void AddGameOpening(Scene& hub) {
    // The check comes before anything is added, so a scene without the controller gets neither
    // script.
    if (!Scenes().Persistent().Services().HasBinding<MiniGameLoadController>()) {
        // As in a development scene of the map alone, before the app's own hub.
        CDebug::LogWarning("The hub's games cannot be opened, since the app installs no game launching");
        return;
    }
    // The opener is bound before the second script is created, since that script takes it in
    // Construct.
    hub.Services().BindInstance(hub.CreateScript<WrapperMiniGamesOpenerScript>("MiniGamesOpener"));
    hub.CreateScript<MiniGameOpeningScript>("MiniGameOpening");
}

} // namespace Brindle::Hub
