/*
 * Declares the component at the centre of the runner's scene, which ties the built track, the
 * player and the two word items to sounds, UI, learning data and pausing. The scene parts arrive
 * in the constructor and the services later in Construct, so the service pointers are null in
 * between. The script owns the current session and the runner's analytics, and only borrows the
 * objects behind its raw pointers. Starting a run and reporting the tutorial's end are coroutines,
 * while two scopes held as members bound the lifetime of a start and of the nitro reminder.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Runner/Learning/RaceThroughLearningData.h"

#include <memory>
#include <string>

namespace Brindle {
// Forward declarations are enough because this header names these types only through references
// and pointers. A member held by value would need the full header, as RaceThroughLearningData
// does.
class Analytics;
class IAudioManager;
class IGameplayController;
class IMiniGameLearningAdaptivity;
class IPauseComponent;
class IRunnerUserAppDataService;
class MiniGameMenuComponentScript;
class SceneObject;
class UserData;
struct BusMessage;
} // namespace Brindle

namespace Brindle::Runner {

class FireworksPoolScript;
class FollowTransformScript;
class GameLanesScript;
class RaceThroughItem3dScript;
class RunnerAnalytics;
class RunnerGameSession;
class RunnerGameplayControllerScript;
class RunnerObstaclesPoolScript;
class RunnerPlayerScript;
class RunnerSFXScript;
class RunnerUIScript;
class RunnerVoiceOversScript;
struct RunnerConfigurationScriptableObject;
struct RunnerItemsScriptableObject;

/// What the runner's scene is made of, handed over by its builder.
struct RunnerSceneParts {
    // Every part is a reference, so the builder must create all of them before it can fill this
    // struct, and a filled struct cannot be assigned again. The parts must outlive the script that
    // keeps it.
    SceneObject& DynamicContent;
    GameLanesScript& Lanes;
    RunnerPlayerScript& Player;
    RaceThroughItem3dScript& FirstLaneItem;
    RaceThroughItem3dScript& SecondLaneItem;
    SceneObject& PermanentEnvironment;
    SceneObject& Camera;
};

/// Runs the runner's scene: starts each run from the hub, the menu or a retry, builds its session from the learning
/// core's words, feeds it input every frame and answers obstacles, the tutorial's end and the win.
class RunnerGameScript final : public Component {
public:
    explicit RunnerGameScript(RunnerSceneParts parts);
    // Defined out of line because the unique_ptr members hold types that are incomplete here. A
    // destructor defaulted in the class would make other files that include this header delete
    // incomplete types.
    ~RunnerGameScript() override;

    // The learning data provider and the menu come as pointers, so a caller can pass null for
    // them; the other services are references and must exist.
    void Construct(RunnerSFXScript& sfx, RunnerUIScript& ui, IRaceThroughLearningDataProvider* learningDataProvider,
                   const RunnerConfigurationScriptableObject& configuration, const RunnerItemsScriptableObject& items,
                   RunnerObstaclesPoolScript& obstaclesPool, FireworksPoolScript& fireworksPool,
                   FollowTransformScript& cameraFollowTransform, IMiniGameLearningAdaptivity& learningAdaptivity,
                   RunnerVoiceOversScript& voiceOvers, UserData& userData, Analytics& analytics,
                   RunnerGameplayControllerScript& runnerGameplayController,
                   IRunnerUserAppDataService& runnerUserAppDataService, IAudioManager& audioManager,
                   IPauseComponent& pauseScreen, IGameplayController& gameplayController,
                   MiniGameMenuComponentScript* menuComponent);

    // A const script still hands out parts that can be changed, since constness does not reach
    // through the references in _parts.
    GameLanesScript& Lanes() const { return _parts.Lanes; }
    RunnerPlayerScript& Player() const { return _parts.Player; }
    // Null while no session exists. The pointer is borrowed: it dangles once _currentSession is
    // replaced or reset, so fetch it again rather than keep it.
    RunnerGameSession* CurrentSession() const { return _currentSession.get(); }
    RaceThroughItem3dScript& FirstLaneItem() const { return _parts.FirstLaneItem; }
    RaceThroughItem3dScript& SecondLaneItem() const { return _parts.SecondLaneItem; }

    void StartRun(std::string selectedObjectName);
    void InitPlayer();
    void OnSwipeLeft();
    void OnSwipeRight();

    void PlayCorrectEffect();
    void PlayIncorrectEffect();
    void CreateFireworkBangEffect();
    void OnGameSessionFinished();
    void OnTutorialPassed();

    // Each control has a plain flag, not a counter: two blocks followed by one unblock leave the
    // control free.
    void BlockNitroControl() { _nitroBlocked = true; }
    void BlockLeftControl() { _switchingLeftBlocked = true; }
    void BlockRightControl() { _switchingRightBlocked = true; }
    void UnblockNitroControl() { _nitroBlocked = false; }
    void UnblockLeftControl() { _switchingLeftBlocked = false; }
    void UnblockRightControl() { _switchingRightBlocked = false; }
    void IncreaseCameraZOffset();
    void ResetCameraZOffset();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnMenuItemClicked(const BusMessage& message);
    void OnRetryButtonClicked();
    // The strings are taken by value so that the coroutine keeps its own copies across
    // suspensions; a reference could dangle after the caller has returned.
    Task<> RestartAdaptivityAndSession(std::string source, std::string targetItemName);
    Task<> RestartSession(std::string source, double loadingStartedAt);
    std::shared_ptr<IRaceThroughLearningDataProvider> GetOrCreateLearningDataProvider();
    void FillWordTexts();
    /// The learning session's groups, or the fixed ones of a run without a session.
    std::shared_ptr<MiniGameInputLearningInfo> InputLearningInfo() const;
    void OnPlayerHitObstacle(const BusMessage& message);
    void StopCurrentRun();
    void ProcessInput();
    void StartNitroReminder();
    void UpdateNitroReminder(float deltaTime);
    void PauseNitroReminder();
    void StopNitroReminder();
    Task<> PushTutorialFinished();

    RunnerSceneParts _parts;
    RunnerSFXScript* _sfx = nullptr;
    RunnerUIScript* _ui = nullptr;
    IRaceThroughLearningDataProvider* _raceThroughLearningDataProvider = nullptr;
    const RunnerConfigurationScriptableObject* _configuration = nullptr;
    const RunnerItemsScriptableObject* _items = nullptr;
    RunnerObstaclesPoolScript* _obstaclesPool = nullptr;
    FireworksPoolScript* _fireworksPool = nullptr;
    FollowTransformScript* _cameraFollowTransform = nullptr;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    RunnerVoiceOversScript* _voiceOvers = nullptr;
    UserData* _userData = nullptr;
    std::unique_ptr<RunnerAnalytics> _runnerAnalytics;
    RunnerGameplayControllerScript* _runnerGameplayController = nullptr;
    IRunnerUserAppDataService* _runnerUserAppDataService = nullptr;
    IAudioManager* _audioManager = nullptr;
    IPauseComponent* _pauseScreen = nullptr;
    IGameplayController* _gameplayController = nullptr;
    MiniGameMenuComponentScript* _menuComponent = nullptr;

    RaceThroughLearningData _learningData;
    std::shared_ptr<MiniGameInputLearningInfo> _fixedLearningInput;
    std::unique_ptr<RunnerGameSession> _currentSession;
    bool _switchingLeftBlocked = false;
    bool _switchingRightBlocked = false;
    bool _nitroBlocked = false;
    float _initialCameraZOffset = 0;
    float _gameTutorialCameraZOffsetMultiplier = 2;
    float _currentTimeSinceNitroWasNotUsed = 0;
    bool _mustShowNitroReminder = false;
    float _initialSpeed = 0;
    /// One start of a run, which leaving for the menu or a new start cancels.
    Scope _starting{this};
    // Kept apart from _starting so that the reminder can end without cancelling a start under way.
    // Being declared last, both scopes are destroyed before the session and the learning data
    // above them.
    Scope _nitroReminder{this};
};

} // namespace Brindle::Runner
