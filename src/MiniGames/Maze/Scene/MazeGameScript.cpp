/*
 * Drives a maze session from scene start to end screen, with most steps written as coroutines.
 * Construct() stores the services and wires the three turn processors, Start() picks a map
 * provider, and each set-up then resolves a map, restarts the learning session, parses the grid,
 * gathers the words and hands everything to the processor for that map type. Control comes back
 * through the event bus: a finished session is saved, paid and shown, and a retry runs the set-up
 * again. The flags _isFinishing and _isLeaving keep repeated events from ending a run or leaving
 * the scene twice.
 */
#include "MiniGames/Maze/Scene/MazeGameScript.h"

#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/Utils/DateUtils.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"
#include "MiniGames/Maze/Map/TileParser.h"
#include "MiniGames/Maze/Play/GameplayProcessorScript.h"
#include "MiniGames/Maze/Play/MazeSessionResult.h"
#include "MiniGames/Maze/Tutorial/TutorialGameplayProcessorScript.h"
#include "MiniGames/Maze/Ui/MazePrompts.h"
#include "MiniGames/Maze/View/MazeGridView.h"
#include "MiniGames/Maze/View/MazeSprites.h"
#include "MiniGames/Maze/VoiceOvers/MazeVoiceOversScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/MazeAnalyticsEvents.h"

#include <fmt/format.h>

namespace Brindle::Maze {

namespace {

// These names have to match the other side's text exactly, or the handlers are not reached. The
// first four are listened for on the bus, coins_earned is emitted there, and game_launched goes to
// the mini-game event handler.
constexpr char SessionFinishedEvent[] = "session_finished";
constexpr char PermissionDeniedEvent[] = "permission_denied";
constexpr char QAMazeNextEvent[] = "qa_maze_next";
constexpr char QAMazeSetLevelEvent[] = "qa_maze_set_level";
constexpr char CoinsEarnedEvent[] = "coins_earned";
constexpr char GameLaunchedEvent[] = "game_launched";
// The fewest words a set-up goes on with: three stop it, four let it pass.
constexpr int LeastWords = 4;
// A boy gets the boy; a girl, and a child who chose both, the girl.
constexpr char MalePortrait[] = "maze/portrait_boy";
constexpr char FemalePortrait[] = "maze/portrait_girl";
// Base names rather than whole sprite names: GetGoal() adds a suffix, so the boy's becomes
// "maze/walker_boy_idle".
constexpr char MaleFigure[] = "maze/walker_boy";
constexpr char FemaleFigure[] = "maze/walker_girl";

// The switch has no default, so a value outside the enumerators falls out of it and is named
// "Unknown" in the log instead of failing there.
std::string_view MapTypeName(MapAssetsItemType type) {
    switch (type) {
    case MapAssetsItemType::Default: return "Default";
    case MapAssetsItemType::Tutorial: return "Tutorial";
    case MapAssetsItemType::TutorialV2: return "TutorialV2";
    }
    return "Unknown";
}

/// A word's picture standing in the world.
SceneObject& AddWordModel(SceneObject& parent, const std::string& identifier) {
    SceneObject& model = parent.CreateChild(identifier);
    // The identifier names both the child object and its picture, so "cat" needs a sprite called
    // "words/cat".
    model.AddComponent<SpriteRenderer>(Assets::GetSprite("words/" + identifier));
    return model;
}

} // namespace

MazeGameScript::MazeGameScript(MazeSceneParts parts) : _parts(parts) {}

void MazeGameScript::Construct(
    LocalMiniGameEventHandler& eventHandler, IEndGameComponent& endGameComponent,
    ISharedUserAppDataService& sharedUserAppDataService, IMazeUserAppDataService& mazeUserAppDataService,
    IMiniGameLearningAdaptivity& learningAdaptivity, Analytics& analytics, IGameplayController& gameplayController,
    IAudioManager& audioManager, AsyncOperationViewControllerScript& asyncOperationViewController,
    IScenesNavigation& scenesNavigation, SessionSnapshotsController& sessionSnapshotsController,
    IPauseComponent& pauseComponent, IUniversalDialog& dialog, SpeechRecognitionBridgeScript& speechBridge,
    const MazeMiniGameConfigScriptableObject& config, const SpeechRecognitionConfigScriptableObject& speechConfig,
    const AudioDatabaseScriptableObject& audioDatabase) {
    // The services are kept as raw pointers and not owned, so they must outlive this component;
    // OnDestroy() still uses the speech bridge and the pause component. Construct() has to run
    // before Start(), which dereferences several of them.
    _eventHandler = &eventHandler;
    _endGameComponent = &endGameComponent;
    _sharedUserAppDataService = &sharedUserAppDataService;
    _mazeUserAppDataService = &mazeUserAppDataService;
    _learningAdaptivity = &learningAdaptivity;
    _analytics = &analytics;
    _gameplayController = &gameplayController;
    _audioManager = &audioManager;
    _asyncOperationViewController = &asyncOperationViewController;
    _scenesNavigation = &scenesNavigation;
    _sessionSnapshotsController = &sessionSnapshotsController;
    _pauseComponent = &pauseComponent;
    _speechBridge = &speechBridge;
    _config = &config;

    _mazeMapDatabase = MapsDatabaseScriptableObject::Load();
    _goalsDatabase = GoalsDatabaseScriptableObject::Load();
    _signObjectsDatabase = std::make_unique<SignObjectsDatabaseScriptableObject>(
        SignObjectsDatabaseScriptableObject::Load([](const std::string& identifier) {
            // The identifier is captured by copy because the returned factory runs later, when the
            // loader's reference may no longer be valid.
            return [identifier](SceneObject& parent) -> SceneObject& { return AddWordModel(parent, identifier); };
        }));

    // The same set of collaborators goes to all three processors up front, so a set-up can switch
    // between them by map type without wiring anything again.
    const GameplayCollaborators collaborators{_parts.Player,
                                              _parts.Goal,
                                              _parts.PlayerController,
                                              _parts.AudioEngine,
                                              audioDatabase,
                                              speechBridge,
                                              _parts.Controls,
                                              learningAdaptivity,
                                              _parts.FailsafePopup,
                                              _parts.Prompt,
                                              _parts.VoiceOvers,
                                              pauseComponent,
                                              dialog,
                                              config,
                                              _parts.Arrows,
                                              analytics,
                                              _parts.Tutorial,
                                              audioManager,
                                              speechConfig,
                                              _parts.TargetFocus,
                                              _parts.Cards};
    for (GameplayProcessorScript* processor : std::initializer_list<GameplayProcessorScript*>{
             &_parts.DefaultProcessor, &_parts.TutorialProcessor, &_parts.TutorialV2Processor}) {
        processor->SetCollaborators(collaborators);
    }
}

void MazeGameScript::Start() {
    // The level picker's choice is for the maze that it opens; every later maze is the child's next one again.
    auto& levelName = Global<MazeLevelNameScriptableObject>();
    if (std::exchange(levelName.BuildForQA, false)) {
        _mazeMapProvider = std::make_unique<SelectedMazeMapProvider>(_mazeMapDatabase, levelName.LevelName);
    } else {
        _mazeMapProvider = std::make_unique<SequentialMazeMapProvider>(_mazeMapDatabase, *_mazeUserAppDataService);
    }
    // The provider has to exist before this call, because SetupGame() dereferences it without a
    // check.
    StartScene();
}

void MazeGameScript::OnDestroy() {
    // The bridge and the pause button are app-wide: leave neither working for a scene that is gone.
    if (_gameplayProcessor) {
        // The processor is null if no set-up got as far as choosing one.
        _gameplayProcessor->EndRunFlows();
    }
    _speechBridge->InterruptCurrentRecording();
    _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Both);
}

// The bus listeners are registered before the first set-up, so an event raised while it runs is
// not missed. The pause, resume and exit handlers are added once that first attempt has ended,
// whether or not it succeeded.
Task<> MazeGameScript::StartScene() {
    _eventHandler->SendEvent(GameLaunchedEvent);
    RegisterListeners();
    co_await SetupAndStartGame("wrapper");
    _gameplayController->OnPause.Add(this, &MazeGameScript::Pause);
    _gameplayController->OnResume.Add(this, &MazeGameScript::Resume);
    _gameplayController->OnExit.Add(this, &MazeGameScript::Exit);
}

void MazeGameScript::RegisterListeners() {
    EventBus::Listen(SessionFinishedEvent, this, &MazeGameScript::OnSessionFinished);
    // These handlers take no message, so a lambda drops it; the two registered directly read a
    // payload from theirs.
    EventBus::Listen(PermissionDeniedEvent, this, [this](const BusMessage&) { OnPermissionDenied(); });
    EventBus::Listen(QAMazeNextEvent, this, [this](const BusMessage&) { QANextMaze(); });
    EventBus::Listen(QAMazeSetLevelEvent, this, &MazeGameScript::QASetLevel);
    // Registered once for the scene and not per run, so one retry click starts one set-up however
    // many mazes have been played.
    _gameplayController->OnRetry.Add(this, &MazeGameScript::OnWinTryAgainClick);
}

// Logs the run between set-up and start: the map number comes from the processor that SetupGame()
// has just prepared, and the loading time includes the wait for the learning session. The source
// is "wrapper" when the scene opens and "endgame" after a retry.
Task<> MazeGameScript::SetupAndStartGame(std::string source) {
    const double started = Time::RealTime();
    if (!co_await SetupGame()) {
        co_return;
    }
    _analytics->LogEventWithParam(MazeAnalyticsEvents::RunStarted,
                                  {{MazeAnalyticsEvents::RunStartedSourceParam, source},
                                   {MazeAnalyticsEvents::RunStartedMapNumberParam, _gameplayProcessor->MapNumber()},
                                   {MazeAnalyticsEvents::RunStartedUxLoaderTimeParam,
                                    TimeExtensions::WholeMilliseconds(Time::RealTime() - started)}});
    StartGame();
}

Task<bool> MazeGameScript::SetupGame() {
    // A pointer, because the map is found inside the try block but used after it, and a reference
    // could not be bound late.
    const MapAssetsItem* map = nullptr;
    try {
        map = &_mazeMapProvider->Provide();
    } catch (const std::exception& error) {
        CDebug::LogError(error.what());
        // Not awaited, because C++ does not allow co_await inside a catch handler; the caller
        // learns of the failure from the false result.
        LeaveAfterFailedSetup(error.what());
        co_return false;
    }
    co_return co_await SetupGame(map);
}

Task<bool> MazeGameScript::SetupGame(int level) {
    const MapAssetsItem* map = nullptr;
    try {
        // Level 7 is looked up as "csv_lvl_7". The lookup comes before the shared overload ends
        // the current run, so if it throws, the request is dropped and the maze on screen carries
        // on; unlike the other failures, this one does not leave the scene.
        map = &_mazeMapDatabase.GetLevel(fmt::format("csv_lvl_{}", level));
    } catch (const std::exception& error) {
        CDebug::LogError(error.what());
        co_return false;
    }
    co_return co_await SetupGame(map);
}

Task<> MazeGameScript::ResetAdaptivity(MapAssetsItemType mapType) {
    // The first tutorial shows fixed words, so the session must hold them whatever the child has learned.
    std::vector<LanguageNodeRequest> requests;
    if (mapType == MapAssetsItemType::Tutorial) {
        for (const std::string& word : _parts.TutorialProcessor.TutorialWords()) {
            requests.push_back({GameplayProcessorScript::SignObjectsGroup, word});
        }
    }
    // Other map types, TutorialV2 included, restart the session with an empty request list. The
    // restart is awaited because the set-up reads its words from this session next.
    co_await _learningAdaptivity->RestartAdaptivitySession(requests);
    _parts.VoiceOvers.ResetAdaptivityGroups();
}

// The part of the set-up shared by the provider's maps and the QA levels. The order matters: the
// map decides the learning session, the session supplies the words, and the views are touched only
// once all the data has passed its checks.
Task<bool> MazeGameScript::SetupGame(const MapAssetsItem* chosen) {
    // The previous run was set up on the map that is replaced below, so its flows are ended first.
    if (_gameplayProcessor) {
        _gameplayProcessor->EndRunFlows();
    }
    // Lets the new run's finish event through; the flag is still set from the previous finish.
    _isFinishing = false;
    const MapAssetsItem* map = nullptr;
    try {
        // Resolved before the learning session restarts, because the type of the map actually
        // played decides which words are requested.
        map = &MapToPlay(*chosen);
    } catch (const std::exception& error) {
        CDebug::LogError(error.what());
        LeaveAfterFailedSetup(error.what());
        co_return false;
    }
    co_await ResetAdaptivity(map->MapType);
    try {
        _mazeMapData = map;
        auto grid = TileParser().TryParseFromCSV(
            map->GetCSVMapString(),
            std::make_shared<TileDictionaryScriptableObject>(TileDictionaryScriptableObject::Load()));
        // Parsing can fail in two ways, an empty result or an exception, and both leave the scene.
        if (!grid) {
            CDebug::LogError("Could not parse tilemap");
            LeaveAfterFailedSetup("Could not parse tilemap");
            co_return false;
        }
        // This assignment destroys the previous model, so the parts that were given its raw
        // pointer must receive the new one below before they use it again.
        _mazeMap = std::make_unique<MazeMapModel>(std::move(*grid));
    } catch (const std::exception& error) {
        CDebug::LogError(error.what());
        LeaveAfterFailedSetup(error.what());
        co_return false;
    }

    MazeInputDataPtr inputData;
    try {
        inputData = GetInputDataProvider()->Provide();
        // Filled in here because the provider is given only the portrait, not the figure.
        inputData->MainCharacterFigure = GetMainCharacterFigure();
    } catch (const std::exception& error) {
        CDebug::LogError(error.what());
        LeaveAfterFailedSetup(error.what());
        co_return false;
    }
    std::vector<std::string> identifiers;
    for (const BasicItemScriptableObject* word : inputData->SignObjects) {
        identifiers.push_back(word->ContentIdentifier);
    }
    CDebug::Log("Starting maze mini-game with words: " + Join(identifiers, ", "));
    // Checked before the first view is changed, so a set-up that stops here has drawn nothing of
    // the new maze.
    if (inputData->SignObjects.size() < LeastWords) {
        const std::string reason = fmt::format("Can't start level of type '{}' with {} words",
                                               MapTypeName(_mazeMapData->MapType), inputData->SignObjects.size());
        CDebug::LogError(reason);
        LeaveAfterFailedSetup(reason);
        co_return false;
    }

    _parts.Prompt.SetPortrait(inputData->MainCharacterPortraitSprite);
    _parts.TileRenderer.RenderGrid(*_mazeMap);
    // The player, the goal and the player controller borrow the map that _mazeMap owns. Another
    // part that keeps this pointer has to be refreshed here too, on each set-up.
    _parts.Player.SetMazeMap(_mazeMap.get());
    _parts.Player.Setup(*inputData);
    _parts.Goal.SetMazeMap(_mazeMap.get());
    _parts.Goal.Setup(*inputData);
    _parts.PlayerController.SetMazeMap(_mazeMap.get());
    CenterCamera();
    // Assigned this late so that a set-up that failed earlier leaves the previous processor, or
    // null, in place. StartGame() and the analytics rely on it being the one prepared here.
    _gameplayProcessor = &GetGameplayProcessor(_mazeMapData->MapType);
    _gameplayProcessor->SetupGame(*_mazeMap, inputData, *_mazeMapData);
    co_return true;
}

const MapAssetsItem& MazeGameScript::MapToPlay(const MapAssetsItem& chosen) {
    // A cached snapshot restores the map it was taken in; a name that no map has is a failed set-up, not another map.
    if (_sessionSnapshotsController->IsThereCachedSnapshot()) {
        // In this case the chosen map is ignored and the stored name is left as it is. If
        // GetLevel() throws, SetupGame() catches it and leaves the scene.
        return _mazeMapDatabase.GetLevel(_mazeUserAppDataService->LastPlayedMapName());
    }
    // The name is stored before the session starts, so that a snapshot of it restores this very map.
    _mazeUserAppDataService->SetLastPlayedMapName(chosen.Name);
    return chosen;
}

// The reason is taken by value because the coroutine can outlive the exception whose what() text
// the callers pass in.
Task<> MazeGameScript::LeaveAfterFailedSetup(std::string reason) {
    if (_isLeaving) {
        co_return;
    }
    // Set before the wait, so a second failure or a denied permission that arrives meanwhile does
    // not pop another scene. This class does not clear it again, since the scene is left only
    // once.
    _isLeaving = true;
    _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Both);
    co_await _asyncOperationViewController->LockWith(_scenesNavigation->PopAsync(),
                                                     AsyncOperationViewTransparencyState::SolidBackground,
                                                     "Maze set-up failed: " + reason);
}

// Valid only after a set-up that returned true: both the map and the processor are dereferenced
// unchecked. The processor's turn loop is started without being awaited, so the controller's run
// begins right after it.
void MazeGameScript::StartGame() {
    CDebug::Log("Starting maze level: " + _mazeMapData->Name);
    _gameplayProcessor->StartGameAsync();
    _gameplayController->StartRun();
}

// Built afresh for each set-up, after the learning session has restarted, so it sees the new
// session's words. It throws if there are no goals, which the caller treats as a failed set-up.
std::unique_ptr<IMazeInputDataProvider> MazeGameScript::GetInputDataProvider() {
    return std::make_unique<MazeAdaptivityInputDataProvider>(_learningAdaptivity->GetInputLearningInfo(), GetGoal(),
                                                             *_signObjectsDatabase, GetMainCharacterPortrait());
}

const GoalScriptableObject& MazeGameScript::GetGoal() {
    if (_goalsDatabase.Goals.empty()) {
        throw std::out_of_range("The maze has no goals");
    }
    // Only the first goal of the database is used. Its two factories are rewritten on each call,
    // so the figure follows the child's current choice, and the returned reference points into
    // _goalsDatabase.
    GoalScriptableObject& goal = _goalsDatabase.Goals.front();
    goal.FCScenenode = [figure = GetMainCharacterFigure()](SceneObject& parent) -> SceneObject& {
        SceneObject& model = parent.CreateChild("Walker");
        model.SetLocalScale(0.5f);
        model.AddComponent<SpriteRenderer>(Assets::GetSprite(figure + "_idle"), 5);
        return model;
    };
    // The name is copied because the factory below is stored in the goal itself and runs later; it
    // should not depend on this local reference.
    const std::string goalName = goal.Name;
    goal.GoalScenenode = [goalName](SceneObject& parent) -> SceneObject& {
        SceneObject& model = parent.CreateChild("Goal");
        // Tries the goal's own picture first, then the word's, then a general one: "star" looks
        // for "maze/goal_star", then "words/star", and ends at "ui/sky/planet".
        const std::string sprite = Assets::HasSprite("maze/goal_" + goalName) ? "maze/goal_" + goalName
                                   : Assets::HasSprite("words/" + goalName)   ? "words/" + goalName
                                                                              : "ui/sky/planet";
        model.SetLocalScale(0.3f);
        model.AddComponent<SpriteRenderer>(Assets::GetSprite(sprite), 5);
        return model;
    };
    return goal;
}

bool MazeGameScript::IsMaleCharacter() const {
    // Gender is read only once the service is initialised; until then this is false and the girl's
    // pictures are used.
    return _sharedUserAppDataService->Initialized() && _sharedUserAppDataService->Gender() == CharacterTypes::Male;
}

std::string MazeGameScript::GetMainCharacterPortrait() const {
    return IsMaleCharacter() ? MalePortrait : FemalePortrait;
}

std::string MazeGameScript::GetMainCharacterFigure() const {
    return IsMaleCharacter() ? MaleFigure : FemaleFigure;
}

// A new map type needs a case here and in MapTypeName(), and a new processor must also join the
// list in Construct(), or it would run without collaborators.
GameplayProcessorScript& MazeGameScript::GetGameplayProcessor(MapAssetsItemType mapType) {
    switch (mapType) {
    case MapAssetsItemType::Default: return _parts.DefaultProcessor;
    case MapAssetsItemType::Tutorial: return _parts.TutorialProcessor;
    case MapAssetsItemType::TutorialV2: return _parts.TutorialV2Processor;
    }
    throw std::out_of_range("Unknown map type");
}

// Needs the new _mazeMap. Position and size both follow from its rows and columns, so this runs on
// each set-up, as mazes can differ in size.
void MazeGameScript::CenterCamera() {
    const int rows = _mazeMap->Rows();
    const int columns = _mazeMap->Columns();
    _parts.Camera.SetCameraPosition(_parts.GridHolder.GetMapCenterPosition(rows, columns));
    _parts.Camera.SetCameraSize(_parts.GridHolder.GetMapSize(rows, columns));
}

// Whatever is paused here has its counterpart in Resume(); keep the two lists in step, or a part
// stays frozen after the pause. The processor is checked because it is null until a set-up has
// succeeded.
void MazeGameScript::Pause() {
    _audioManager->PauseBackgroundMusic();
    _parts.AudioEngine.PauseSFX();
    _parts.VoiceOvers.PauseVoiceOvers();
    _parts.Player.Pause();
    _parts.Goal.Pause();
    _parts.Arrows.Pause();
    _parts.Cards.Pause();
    if (_gameplayProcessor) {
        _gameplayProcessor->Pause();
    }
}

void MazeGameScript::Resume() {
    _audioManager->ResumeBackgroundMusic();
    _parts.AudioEngine.ResumeSFX();
    _parts.VoiceOvers.ResumeVoiceOvers();
    _parts.Player.Resume();
    _parts.Goal.Resume();
    _parts.Arrows.Resume();
    _parts.Cards.Resume();
    if (_gameplayProcessor) {
        _gameplayProcessor->Resume();
    }
}

void MazeGameScript::OnSessionFinished(const BusMessage& message) {
    const auto* result = message.Get<MazeSessionResult>();
    // A message without a result is ignored, and so is a second one for the same run, which would
    // otherwise count the map and pay the coins twice.
    if (!result || _isFinishing) {
        return;
    }
    _isFinishing = true;
    // The values are copied out of the message because FinishSession() suspends and may resume
    // after the message is gone.
    FinishSession(result->Stars(), result->Coins(), result->ToFriendlyString());
}

Task<> MazeGameScript::FinishSession(int stars, int coins, std::string friendly) {
    // The finished map and the run count are recorded before the push, so that they are part of
    // what it saves. The coins are announced before its outcome is known, so a failed save does
    // not hold them back.
    _mazeUserAppDataService->FinishedLevels().push_back(_mazeMapData->Name);
    _mazeUserAppDataService->SetNumberOfRun(_mazeUserAppDataService->NumberOfRun() + 1);
    AddEarnedCoinsToPlayer(coins);
    // A failed push is only logged: the child still gets the end screen and a way out.
    const Task<> push = _mazeUserAppDataService->PushChanges();
    // Waits for the push to end either way; the failure is then read from the task below instead
    // of stopping this coroutine before the end screen.
    co_await push.Settled();
    if (push.IsFailed()) {
        try {
            std::rethrow_exception(push.Error());
        } catch (const std::exception& error) {
            CDebug::LogError(std::string("Could not save the maze's progress: ") + error.what());
        } catch (...) {
            CDebug::LogError("Could not save the maze's progress");
        }
    }
    // The run's end is announced in full, its session and its analytics, before the end screen opens; so a push that
    // has already ended by now must not open it inside that announcement.
    co_await NextFrame();
    auto& content = AddMazeEndScreenCustomContent(_parts.EndScreenParent);
    // For 12 moves where 10 were enough, the text is "12 / 10", and the screen shows 2 stars and
    // 12 coins.
    content.Setup(friendly, MazeCustomFieldTypeParam);
    _endGameComponent->Show(&content.Object(), stars, coins);
    _gameplayController->CompleteRun({});
}

// Only announces the amount on the bus; no balance is changed here.
void MazeGameScript::AddEarnedCoinsToPlayer(int coins) {
    EventBus::Emit(CoinsEarnedEvent, coins);
}

void MazeGameScript::OnWinTryAgainClick() {
    // Goes back to the provider for a map instead of replaying _mazeMapData.
    SetupAndStartGame("endgame");
}

void MazeGameScript::OnPermissionDenied() {
    if (_isLeaving) {
        return;
    }
    // Shares the flag with LeaveAfterFailedSetup(), so the scene is popped by whichever comes
    // first. The run is completed without an end screen, and no progress or coins are recorded.
    _isLeaving = true;
    _gameplayController->CompleteRun({});
    _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Both);
    _asyncOperationViewController->LockWith(_scenesNavigation->PopAsync(),
                                            AsyncOperationViewTransparencyState::SolidBackground, "OnPermissionDenied");
}

void MazeGameScript::QANextMaze() {
    // Before the first successful set-up there is no run to end, and the event does nothing.
    if (_gameplayProcessor) {
        _gameplayProcessor->QAEndGame();
    }
}

void MazeGameScript::QASetLevel(const BusMessage& message) {
    // Get() yields a null pointer when the payload is not an int, and such a message is ignored.
    if (const int* level = message.Get<int>()) {
        PlayLevel(*level);
    }
}

// Unlike SetupAndStartGame(), this logs no RunStarted event, so QA jumps do not appear among those
// runs.
Task<> MazeGameScript::PlayLevel(int level) {
    if (co_await SetupGame(level)) {
        StartGame();
    }
}

} // namespace Brindle::Maze
