#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle {
class ABTestingController;
class Analytics;
class ISharedDataService;
class IUserRepository;
} // namespace Brindle

namespace Brindle::Hub {

class LaunchMiniGameCommand;
class MiniGamesLauncherScript;
class WrapperCityControllerScript;

/// Opens a game that the child may play: asks for a sign-in where one is needed, sends the ship off, and advances the
/// hub's tutorial.
class WrapperMiniGamesOpenerScript final : public Component {
public:
    void Construct(LaunchMiniGameCommand& launchMiniGameCommand, Analytics& analytics,
                   ISharedDataService& sharedDataService, IUserRepository& userRepository,
                   ABTestingController& abTestingController, const MiniGameIdCatalogueSO& miniGameIdCatalogue,
                   WrapperCityControllerScript& wrapperCityController, MiniGamesLauncherScript& launcher);

    void OpenMiniGame(const std::string& miniGameName, const MiniGameIdSO& miniGameIdentifier,
                      const std::string& gamePlaySceneName, SceneObject& miniGameItem);

private:
    bool NeedsSignIn(const MiniGameIdSO& miniGameId) const;
    void StartMiniGame(const std::string& miniGameName);
    void AdvanceTutorial(const std::string& miniGameName);

    LaunchMiniGameCommand* _launchMiniGameCommand = nullptr;
    Analytics* _analytics = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    IUserRepository* _userRepository = nullptr;
    ABTestingController* _abTestingController = nullptr;
    const MiniGameIdCatalogueSO* _miniGameIdCatalogue = nullptr;
    WrapperCityControllerScript* _wrapperCityController = nullptr;
    MiniGamesLauncherScript* _launcher = nullptr;
};

} // namespace Brindle::Hub
