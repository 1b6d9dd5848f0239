/*
 * Declares the component that runs the maze scene and the bundle of scene parts it works with. The
 * builder passes the parts to the constructor and the services to Construct(), and both must be in
 * place before Start() launches the first set-up. The component borrows nearly all of this; it
 * owns the databases, the map provider and the parsed maze, and keeps pointers to the current map
 * and processor that change from one set-up to the next.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Maze/Audio/AudioEngineScript.h"
#include "MiniGames/Maze/Content/MazeAssets.h"
#include "MiniGames/Maze/Map/MapsDatabase.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Scene/MazeInputData.h"

#include <memory>

namespace Brindle {
// Forward declarations are enough, because this header uses these types only through pointers and
// references; the source file includes the headers of those it calls.
class Analytics;
class AsyncOperationViewControllerScript;
class IAudioManager;
class IEndGameComponent;
class IGameplayController;
class IMiniGameLearningAdaptivity;
class IPauseComponent;
class IScenesNavigation;
class ISharedUserAppDataService;
class IUniversalDialog;
class IVoiceOverSystem;
class LocalMiniGameEventHandler;
class SessionSnapshotsController;
class SpeechInputUIControllerScript;
class SpeechRecognitionBridgeScript;
struct BusMessage;
struct MazeMiniGameConfigScriptableObject;
struct SpeechRecognitionConfigScriptableObject;
} // namespace Brindle

namespace Brindle::Maze {

class DefaultGameplayProcessorScript;
class GameplayProcessorScript;
class MazeCameraScript;
class MazeCardUIScript;
class MazeDirectionalArrowsControllerScript;
class MazeFailsafePopupControllerScript;
class MazeGoalScript;
class MazeGridHolderScript;
class MazePlayerControllerScript;
class MazePlayerScript;
class MazePromptsUIControllerScript;
class MazeTargetFocusScript;
class MazeTileRendererScript;
class MazeTutorialScript;
class MazeVoiceOversScript;
class TutorialGameplayProcessorScript;
class TutorialV2GameplayProcessorScript;

/// What the maze scene is made of, handed over by its builder.
struct MazeSceneParts {
    // The members are references, so a part cannot be left out or swapped later, and each one has
    // to outlive the script that holds this bundle.
    MazeTileRendererScript& TileRenderer;
    MazeGridHolderScript& GridHolder;
    MazePlayerScript& Player;
    MazeGoalScript& Goal;
    MazePlayerControllerScript& PlayerController;
    MazeCameraScript& Camera;
    MazeDirectionalArrowsControllerScript& Arrows;
    MazeCardUIScript& Cards;
    MazeTargetFocusScript& TargetFocus;
    MazePromptsUIControllerScript& Prompt;
    MazeFailsafePopupControllerScript& FailsafePopup;
    MazeTutorialScript& Tutorial;
    SpeechInputUIControllerScript& Controls;
    MazeVoiceOversScript& VoiceOvers;
    AudioEngineScript& AudioEngine;
    DefaultGameplayProcessorScript& DefaultProcessor;
    TutorialGameplayProcessorScript& TutorialProcessor;
    TutorialV2GameplayProcessorScript& TutorialV2Processor;
    SceneObject& EndScreenParent;
};

/// Runs the maze scene: chooses a map, asks for the session's words, draws the maze and starts the turn loop; at the
/// end it records the map, pays the coins and shows the end screen, and a retry plays the next map.
class MazeGameScript final : public Component {
public:
    // Passed to the end screen's custom content together with the "moves / least moves" text.
    static constexpr char MazeCustomFieldTypeParam[] = "number_of_moves";

    explicit MazeGameScript(MazeSceneParts parts);

    // Stores most of the services as pointers; the dialog, the speech settings and the audio
    // database are only passed on to the processors.
    void Construct(LocalMiniGameEventHandler& eventHandler, IEndGameComponent& endGameComponent,
                   ISharedUserAppDataService& sharedUserAppDataService, IMazeUserAppDataService& mazeUserAppDataService,
                   IMiniGameLearningAdaptivity& learningAdaptivity, Analytics& analytics,
                   IGameplayController& gameplayController, IAudioManager& audioManager,
                   AsyncOperationViewControllerScript& asyncOperationViewController,
                   IScenesNavigation& scenesNavigation, SessionSnapshotsController& sessionSnapshotsController,
                   IPauseComponent& pauseComponent, IUniversalDialog& dialog,
                   SpeechRecognitionBridgeScript& speechBridge, const MazeMiniGameConfigScriptableObject& config,
                   const SpeechRecognitionConfigScriptableObject& speechConfig,
                   const AudioDatabaseScriptableObject& audioDatabase);

    // Null until a set-up has got through its checks. While a later set-up is running, it still
    // returns the previous processor.
    GameplayProcessorScript* CurrentProcessor() const { return _gameplayProcessor; }
    // Changes earlier in a set-up than CurrentProcessor() does, so the two can belong to different
    // runs until the set-up has finished, or after it has failed.
    const MapAssetsItem* CurrentMap() const { return _mazeMapData; }

private:
    void Start() override;
    void OnDestroy() override;
    Task<> StartScene();
    void RegisterListeners();

    Task<> SetupAndStartGame(std::string source);
    /// False when the set-up stopped; the reason has been logged.
    Task<bool> SetupGame();
    // Plays a level by its number; if that number cannot be found, the current maze stays as it
    // is.
    Task<bool> SetupGame(int level);
    Task<bool> SetupGame(const MapAssetsItem* mazeMapData);
    Task<> ResetAdaptivity(MapAssetsItemType mapType);
    /// The map a set-up plays: the snapshot's own when one is cached, else the provider's choice.
    const MapAssetsItem& MapToPlay(const MapAssetsItem& chosen);
    void StartGame();
    std::unique_ptr<IMazeInputDataProvider> GetInputDataProvider();
    // Not const, because it rewrites the factories of the goal it returns.
    const GoalScriptableObject& GetGoal();
    bool IsMaleCharacter() const;
    std::string GetMainCharacterPortrait() const;
    std::string GetMainCharacterFigure() const;
    GameplayProcessorScript& GetGameplayProcessor(MapAssetsItemType mapType);
    void CenterCamera();
    /// A set-up that cannot go on leaves the scene rather than strand the child.
    Task<> LeaveAfterFailedSetup(std::string reason);

    void Pause();
    void Resume();
    // Subscribed to the controller's exit event but has nothing to do; the scene's clean-up is in
    // OnDestroy().
    void Exit() {}
    void OnSessionFinished(const BusMessage& message);
    Task<> FinishSession(int stars, int coins, std::string friendly);
    void AddEarnedCoinsToPlayer(int coins);
    void OnWinTryAgainClick();
    void OnPermissionDenied();
    void QANextMaze();
    void QASetLevel(const BusMessage& message);
    Task<> PlayLevel(int level);

    MazeSceneParts _parts;
    // Borrowed services, null until Construct() has run and unchanged afterwards.
    LocalMiniGameEventHandler* _eventHandler = nullptr;
    IEndGameComponent* _endGameComponent = nullptr;
    ISharedUserAppDataService* _sharedUserAppDataService = nullptr;
    IMazeUserAppDataService* _mazeUserAppDataService = nullptr;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    Analytics* _analytics = nullptr;
    IGameplayController* _gameplayController = nullptr;
    IAudioManager* _audioManager = nullptr;
    AsyncOperationViewControllerScript* _asyncOperationViewController = nullptr;
    IScenesNavigation* _scenesNavigation = nullptr;
    SessionSnapshotsController* _sessionSnapshotsController = nullptr;
    IPauseComponent* _pauseComponent = nullptr;
    SpeechRecognitionBridgeScript* _speechBridge = nullptr;
    const MazeMiniGameConfigScriptableObject* _config = nullptr;

    // _mazeMapData can point to a map that belongs to this database, so it must not be reloaded
    // during a run. It is declared before the provider built on it and is therefore destroyed
    // after it.
    MapsDatabaseScriptableObject _mazeMapDatabase;
    GoalsDatabaseScriptableObject _goalsDatabase;
    std::unique_ptr<SignObjectsDatabaseScriptableObject> _signObjectsDatabase;
    std::unique_ptr<IMazeMapProvider> _mazeMapProvider;
    // Not owned. Null before the first set-up gets as far as resolving its map.
    const MapAssetsItem* _mazeMapData = nullptr;
    // Owned here and replaced on each set-up; the player, the goal and the player controller hold
    // raw pointers to it.
    std::unique_ptr<MazeMapModel> _mazeMap;
    // Points to one of the three processors in _parts, chosen by the map's type.
    GameplayProcessorScript* _gameplayProcessor = nullptr;
    /// One set-up and its run; a retry or a QA level switch replaces it.
    Scope _session{this};
    // True from the first accepted finish event until the next set-up begins.
    bool _isFinishing = false;
    // Set when leaving begins, after a failed set-up or a denied permission, and not reset.
    bool _isLeaving = false;
};

} // namespace Brindle::Maze
