#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle {
class IPermissionService;
class Preferences;
class RequestAccessUIScript;
} // namespace Brindle

namespace Brindle::Hub {

class CheckMiniGamePermissionsCommand;
class CutsceneLoadCommand;
class CutscenesDataProvider;
class LocationMapGeneratorScript;
class MiniGameLoadController;
class OnButtonClickControllerBaseScript;
class WrapperMiniGamesOpenerScript;

/// Carries a launch from the tapped button to the game's scene: the permission check, the opener, the cut scene's
/// load during the flight, and the game's load when the ship has arrived.
class MiniGameOpeningScript final : public Component {
public:
    void Construct(LocationMapGeneratorScript& map, WrapperMiniGamesOpenerScript& opener,
                   IPermissionService& permissionService, const MiniGameIdCatalogueSO& miniGameIdCatalogue,
                   RequestAccessUIScript& requestAccessUI, CutscenesDataProvider& cutscenesDataProvider,
                   MiniGameLoadController& miniGameLoadController, Preferences& preferences);

private:
    void OnEnable() override;
    void OnDestroy() override;

    void CheckPermissionsAndOpen(OnButtonClickControllerBaseScript& button);
    void LoadCutscene(SceneObject& miniGameItem, const MiniGameIdSO& miniGameId);
    Task<> LoadMiniGame(MiniGameIdSO miniGameId);

    LocationMapGeneratorScript* _map = nullptr;
    WrapperMiniGamesOpenerScript* _opener = nullptr;
    IPermissionService* _permissionService = nullptr;
    const MiniGameIdCatalogueSO* _miniGameIdCatalogue = nullptr;
    RequestAccessUIScript* _requestAccessUI = nullptr;
    CutscenesDataProvider* _cutscenesDataProvider = nullptr;
    MiniGameLoadController* _miniGameLoadController = nullptr;
    Preferences* _preferences = nullptr;

    std::shared_ptr<CheckMiniGamePermissionsCommand> _permissionCheck;
    std::shared_ptr<CutsceneLoadCommand> _cutsceneLoad;
};

/// Adds the opener and the launch's steps to the hub scene, and binds `WrapperMiniGamesOpenerScript`. It needs the
/// map, which AddHubWorld adds.
void AddGameOpening(Scene& hub);

} // namespace Brindle::Hub
