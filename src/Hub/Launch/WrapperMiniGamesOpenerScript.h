#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"
#include "Learning/Entities/UserAppData.h"

namespace Brindle {
class ABTestingController;
class Analytics;
class ISharedDataService;
class IUserRepository;
} // namespace Brindle

namespace Brindle::Hub {

class LaunchMiniGameCommand;
class MiniGameLoadController;
class SignInScreenScript;

/// Opens a game that the child may play: asks for a sign-in where one is needed, sends the ship off, and advances the
/// hub's tutorial. Once a launch is under way, further ones are ignored until it has failed.
class WrapperMiniGamesOpenerScript final : public Component {
public:
    void Construct(LaunchMiniGameCommand& launchMiniGameCommand, Analytics& analytics,
                   ISharedDataService& sharedDataService, IUserRepository& userRepository,
                   ABTestingController& abTestingController, const MiniGameIdCatalogueSO& miniGameIdCatalogue,
                   SignInScreenScript* signInScreen, MiniGameLoadController& miniGameLoadController);

    /// `miniGameItem` is the tapped item on the map, which the ship flies to.
    void OpenMiniGame(const std::string& miniGameName, const MiniGameIdSO& miniGameIdentifier,
                      const std::string& gamePlaySceneName, SceneObject& miniGameItem);

    /// From the flight's start until the game's scene has taken over or its load has failed. Taps, and the back key,
    /// that would start or leave anything are to be ignored meanwhile.
    bool IsLaunching() const;

private:
    bool IsThereAdditionalScreen(const std::string& miniGameName, const MiniGameIdSO& miniGameIdentifier,
                                 const std::string& gamePlaySceneName, SceneObject& miniGameItem);
    /// True when the launch may go on without the sign-in screen.
    bool ShouldShowSignIn(const MiniGameIdSO& miniGameId) const;
    void InitializeFields(const std::string& miniGameName, const MiniGameIdSO& miniGameIdentifier,
                          const std::string& gamePlaySceneName, SceneObject& miniGameItem);
    void StartMiniGame();
    Task<> UpdateUserAppData(std::shared_ptr<WrapperUserAppDataEntity> entity);

    LaunchMiniGameCommand* _launchMiniGameCommand = nullptr;
    Analytics* _analytics = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    IUserRepository* _userRepository = nullptr;
    ABTestingController* _abTestingController = nullptr;
    const MiniGameIdCatalogueSO* _miniGameIdCatalogue = nullptr;
    SignInScreenScript* _signInScreen = nullptr;
    MiniGameLoadController* _miniGameLoadController = nullptr;

    std::string _miniGameName;
    MiniGameIdSO _miniGameId;
    std::string _sceneName;
    Handle<SceneObject> _miniGameTransform;
};

} // namespace Brindle::Hub
