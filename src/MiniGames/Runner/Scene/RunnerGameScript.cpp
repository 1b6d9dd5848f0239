/*
 * Drives a run from the player's choice to its completion. A menu click, a retry or a start
 * without a menu all lead to RestartAdaptivityAndSession, which stops the old run, waits for the
 * learning session and hands over to RestartSession, where the words are chosen and checked and a
 * new RunnerGameSession is started. From then on Update feeds input to the player and ticks that
 * session. Both loading steps hold a copy of _starting, which StopCurrentRun resets, to notice
 * that they have been replaced. Construct has to come before Awake, which already uses the
 * pointers it stores.
 */
#include "MiniGames/Runner/Scene/RunnerGameScript.h"

#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Foundation/UI/Menu/MiniGameMenuEvents.h"
#include "Foundation/Utils/DateUtils.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGames/Runner/Analytics/RunnerAnalytics.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"
#include "MiniGames/Runner/Learning/RunnerFixedLearningInput.h"
#include "MiniGames/Runner/Missions/RunnerMissionSteps.h"
#include "MiniGames/Runner/Play/RunnerGameSession.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"
#include "MiniGames/Runner/Scene/RunnerGameplayControllerScript.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "MiniGames/Runner/VoiceOvers/RunnerVoiceOversScript.h"
#include "MiniGames/Runner/World/Fireworks.h"
#include "MiniGames/Runner/World/RunnerPlayerScript.h"
#include "MiniGames/Runner/World/Track.h"
#include "MiniGames/Runner/World/TrackItems.h"

#include <any>
#include <cmath>
#include <map>
#include <set>

namespace Brindle::Runner {

namespace {

constexpr char PlayFireworksAndWinSequenceEvent[] = "play_fireworks_and_win_sequence";
// Names the group both when a chosen word is requested and when FillWordTexts looks up a word's
// node, so the two must stay the same.
constexpr char TargetItemGroup[] = "TargetItem";
constexpr float SlowDownSeconds = 3.5f;
constexpr float NitroHeldLongEnough = 1;
constexpr char RunnerIdentifier[] = "runner";

/// Without a learning session the default words still need their phrase and word groups, or no prompt can speak.
std::shared_ptr<MiniGameInputLearningInfo> FixedLearningInputFor(const RaceThroughLearningData& data) {
    const MiniGamesDatabaseScriptableObject games = LoadLearningInfoAssets();
    const MiniGameLearningInfoScriptableObject* learningInfo =
        games.GetMiniGameLearningInfoByIdentifier(RunnerIdentifier);
    // A null result reaches InputLearningInfo, and RestartSession then refuses the run.
    if (!learningInfo) {
        return nullptr;
    }
    std::vector<std::string> words;
    for (const RaceThroughLearningDataItem& item : data.GetLearningItems()) {
        words.push_back(item.ContentIdentifier);
    }
    return FixedLearningInput(*learningInfo, LoadLanguageNodeAssets(), words);
}

// The set drops duplicates, so "cat" listed twice counts as one word and fails. Paired and
// tutorial practices are summed over all items, so one practice in total is enough for two
// different words.
bool HasWordsToPractise(const RaceThroughLearningData& data) {
    std::set<std::string> words;
    int practices = 0;
    for (const RaceThroughLearningDataItem& item : data.GetLearningItems()) {
        words.insert(item.ContentIdentifier);
        practices += item.PairedPracticesCount + item.TutorialPracticesCount;
    }
    return words.size() >= 2 && practices > 0;
}

} // namespace

RunnerGameScript::RunnerGameScript(RunnerSceneParts parts) : _parts(parts) {}

RunnerGameScript::~RunnerGameScript() = default;

// Keeps plain pointers without owning them, so everything passed in has to outlive this script.
// The learning data provider and the menu may be null; GetOrCreateLearningDataProvider and Start
// check for that. The analytics object made here stays subscribed until OnDestroy.
void RunnerGameScript::Construct(RunnerSFXScript& sfx, RunnerUIScript& ui,
                                 IRaceThroughLearningDataProvider* learningDataProvider,
                                 const RunnerConfigurationScriptableObject& configuration,
                                 const RunnerItemsScriptableObject& items, RunnerObstaclesPoolScript& obstaclesPool,
                                 FireworksPoolScript& fireworksPool, FollowTransformScript& cameraFollowTransform,
                                 IMiniGameLearningAdaptivity& learningAdaptivity, RunnerVoiceOversScript& voiceOvers,
                                 UserData& userData, Analytics& analytics,
                                 RunnerGameplayControllerScript& runnerGameplayController,
                                 IRunnerUserAppDataService& runnerUserAppDataService, IAudioManager& audioManager,
                                 IPauseComponent& pauseScreen, IGameplayController& gameplayController,
                                 MiniGameMenuComponentScript* menuComponent) {
    _sfx = &sfx;
    _ui = &ui;
    _raceThroughLearningDataProvider = learningDataProvider;
    _configuration = &configuration;
    _items = &items;
    _obstaclesPool = &obstaclesPool;
    _fireworksPool = &fireworksPool;
    _cameraFollowTransform = &cameraFollowTransform;
    _learningAdaptivity = &learningAdaptivity;
    _voiceOvers = &voiceOvers;
    _userData = &userData;
    _runnerGameplayController = &runnerGameplayController;
    _runnerUserAppDataService = &runnerUserAppDataService;
    _audioManager = &audioManager;
    _pauseScreen = &pauseScreen;
    _gameplayController = &gameplayController;
    _menuComponent = menuComponent;
    _runnerAnalytics = std::make_unique<RunnerAnalytics>(analytics);
    _runnerAnalytics->Subscribe();
}

void RunnerGameScript::Awake() {
    // Remembered before a tutorial can widen it, as both camera offset methods below work from
    // this value.
    _initialCameraZOffset = _cameraFollowTransform->ZOffset();
    _ui->PromptsUI().HideItemPanel();
    _parts.FirstLaneItem.HideProgress();
    _parts.SecondLaneItem.HideProgress();
    _gameplayController->OnRetry.Add(this, &RunnerGameScript::OnRetryButtonClicked);
    EventBus::Listen(RunnerTrackEvents::PlayerHitObstacle, this, &RunnerGameScript::OnPlayerHitObstacle);
    EventBus::Listen(MiniGameMenuEventNames::MenuOnClickEventName, this, &RunnerGameScript::OnMenuItemClicked);
    // Leaving a run for the menu ends it there, before the menu can start another.
    _runnerGameplayController->OnMenuShown.Add(this, [this] { StopCurrentRun(); });
}

void RunnerGameScript::Start() {
    _parts.FirstLaneItem.Hide();
    _parts.SecondLaneItem.Hide();
    RunnerPlayerScript& player = _parts.Player;
    // The speed that default runs use and OnDestroy puts back. A base of 10 with a modifier of 0.1
    // and 2 collected items gives 10 * (0.1 * 2 + 1) = 12.
    _initialSpeed = player.BaseMaxSpeed() *
                    (player.MaxSpeedModifierPerCollectedItem() * static_cast<float>(player.CollectedItemsCount) + 1);
    // Keeps the ship standing behind the menu and during loading; RestartSession sets the real
    // speed.
    player.SetMaxSpeed(0);
    _pauseScreen->SetPauseButtonActive(true, PauseButtonPosition::Right);
    InitPlayer();
    // Comes after the player's reset, so that the camera jumps to the final start position.
    _cameraFollowTransform->Snap();
    // With a menu that opens on start, the first run waits for OnMenuItemClicked. The empty name
    // asks for no particular word.
    if (!_menuComponent || !_menuComponent->WillShowOnStart()) {
        StartRun({});
    }
}

void RunnerGameScript::OnDestroy() {
    _parts.Player.SetMaxSpeed(_initialSpeed);
    _runnerAnalytics->Unsubscribe();
    if (_currentSession) {
        _currentSession->Stop();
    }
    _pauseScreen->SetPauseButtonActive(false, PauseButtonPosition::Both);
}

void RunnerGameScript::InitPlayer() {
    _parts.Player.ResetToInitialPosition();
}

// The task is not awaited, so this can return while the run is still loading.
void RunnerGameScript::StartRun(std::string selectedObjectName) {
    _parts.FirstLaneItem.Hide();
    _parts.SecondLaneItem.Hide();
    _parts.Player.OnStart();
    _ui->PromptsUI().HideItemPanel();
    RestartAdaptivityAndSession(RunnerAnalyticsEvents::WrapperValue, std::move(selectedObjectName));
}

void RunnerGameScript::OnMenuItemClicked(const BusMessage& message) {
    const auto* arguments = message.Get<MiniGameMenuComponentEventArgs>();
    // Ignores a message without these arguments and an index outside the list: with 3 items, -1
    // and 3 both start nothing. The label of the clicked item becomes the word to request.
    if (!arguments || arguments->ClickedOn < 0 ||
        arguments->ClickedOn >= static_cast<int>(arguments->ItemData.size())) {
        return;
    }
    StartRun(arguments->ItemData[arguments->ClickedOn]->Label);
}

void RunnerGameScript::OnRetryButtonClicked() {
    // A retry requests no word, even if the run before was started for one from the menu. The
    // source value lets analytics tell it from a menu start.
    RestartAdaptivityAndSession(RunnerAnalyticsEvents::EndgameValue, {});
}

// Cancels a start that is still loading and ends the run under way. The stopped session stays in
// _currentSession until RestartSession replaces it, so an unpaused Update goes on ticking it, and
// RestartSession or OnDestroy may stop it again. Stop and Tick of the session have to bear that.
void RunnerGameScript::StopCurrentRun() {
    _starting.Reset();
    if (_currentSession) {
        _currentSession->Stop();
    }
    _voiceOvers->OnGameStarted();
    _ui->TutorialUI().HideAllHands();
    _parts.Player.OnStart();
    StopNitroReminder();
}

// Both strings are taken by value because the coroutine uses them after the caller has returned;
// references to the caller's temporaries would dangle once it suspends.
Task<> RunnerGameScript::RestartAdaptivityAndSession(std::string source, std::string targetItemName) {
    // A new start replaces one still loading, and stops the run under way before any of its data arrives.
    StopCurrentRun();
    // Copied after StopCurrentRun has reset _starting; a copy taken before would already be dead.
    const Lifetime starting = _starting;
    // Measured from here, so that the reported load time covers both the learning session and the
    // learning data.
    const double loadingStartedAt = Time::RealTime();
    std::vector<LanguageNodeRequest> requests;
    if (!targetItemName.empty()) {
        requests.push_back({TargetItemGroup, targetItemName});
    }
    co_await _learningAdaptivity->RestartAdaptivitySession(requests);
    // If start A is waiting here and a menu click begins start B, B's reset ends A's copy, and A
    // leaves before it can build a second session.
    if (!starting.IsAlive()) {
        co_return;
    }
    co_await RestartSession(std::move(source), loadingStartedAt);
}

// Looks for the words in a fixed order: a provider passed to Construct wins, then random default
// words if there is no adaptivity, and last the adaptivity's own words. The player's tutorial mode
// is set on that last path alone.
std::shared_ptr<IRaceThroughLearningDataProvider> RunnerGameScript::GetOrCreateLearningDataProvider() {
    if (_raceThroughLearningDataProvider) {
        // An empty owner with a raw pointer makes a shared_ptr that never deletes, so the injected
        // provider still belongs to whoever passed it in.
        return std::shared_ptr<IRaceThroughLearningDataProvider>(std::shared_ptr<void>(),
                                                                 _raceThroughLearningDataProvider);
    }
    if (!_learningAdaptivity->HasAdaptivity()) {
        return std::make_shared<RaceThroughSimpleLearningDataProvider>(_configuration->GetRandomLearningData());
    }
    const bool isTutorialEnabled = !_runnerUserAppDataService->TutorialFinished();
    _parts.Player.SetTutorialMode(isTutorialEnabled);
    return std::make_shared<RaceThroughLearningAdaptivityDataProvider>(
        _learningAdaptivity->GetInputLearningInfo(), _learningAdaptivity->GetPromptsTypeProvider(), isTutorialEnabled);
}

Task<> RunnerGameScript::RestartSession(std::string source, double loadingStartedAt) {
    const Lifetime starting = _starting;
    // Held in a local so that a provider made just for this start lives until Provide has
    // finished.
    const std::shared_ptr<IRaceThroughLearningDataProvider> provider = GetOrCreateLearningDataProvider();
    _learningData = co_await provider->Provide();
    if (!starting.IsAlive()) {
        co_return;
    }
    // Has to be set before the checks below, as InputLearningInfo looks here first. With
    // adaptivity it is cleared, or the words of an earlier default run would hide the adaptivity's
    // input.
    _fixedLearningInput = _learningAdaptivity->HasAdaptivity() ? nullptr : FixedLearningInputFor(_learningData);
    // A refused run must leave nothing running: no music, no played-time interval, no nitro hand.
    if (!InputLearningInfo()) {
        CDebug::LogError("The runner has no learning input to speak its words with; no session is started");
        co_return;
    }
    if (!HasWordsToPractise(_learningData)) {
        CDebug::LogError("A runner session needs two different words with practices; none is started");
        co_return;
    }
    _audioManager->SetBackgroundMusic(AudioClip::Load("runner/music"));
    _runnerGameplayController->StartRun();
    StartNitroReminder();
    _voiceOvers->ResetAdaptivityGroups(InputLearningInfo().get());
    // make_unique builds the new session before the assignment destroys the old one, so the old
    // one is stopped while it is still alone.
    if (_currentSession) {
        _currentSession->Stop();
    }
    // Comes before InitWithLearningData, so that the session is given items that already have
    // their text.
    FillWordTexts();
    _currentSession = std::make_unique<RunnerGameSession>(RunnerSessionParts{
        *this, _parts.Player, *_obstaclesPool, *_ui, *_sfx, *_voiceOvers, *_items, _parts.Lanes, _parts.FirstLaneItem,
        _parts.SecondLaneItem, InputLearningInfo(), *_userData, *_pauseScreen, *_gameplayController});
    _currentSession->InitWithLearningData(_learningData);
    _currentSession->Start();
    _ui->ControlUI().ShowAllButtons();
    _ui->SessionUI().Show();
    _pauseScreen->SetPauseButtonActive(true, PauseButtonPosition::Right);
    RunnerPlayerScript& player = _parts.Player;
    player.CollectedItemsCount = 0;
    // A wrong item late in the run before may have left its slow-down running; zero seconds ends
    // it.
    player.SlowDownFor(0);
    // On the first run the max speed is still the 0 from Start, so the ship gets under way here,
    // once the session is ready.
    if (_learningData.IsUseDefaultPlayerSettings) {
        player.SetMaxSpeed(_initialSpeed);
    } else {
        player.SetMaxSpeed(_learningData.PlayerSpeed);
        player.SetNitroSpeedMultiplier(_learningData.NitroSpeedMultiplier);
    }
    // The values travel as std::any, so a listener has to ask for the exact type, std::string for
    // the source. A start at 12.0 s that gets here at 13.5 s reports 1500.
    std::map<std::string, std::any> started{
        {RunnerAnalyticsEvents::SourceParam, source},
        {RunnerAnalyticsEvents::LoadTimeParam, TimeExtensions::WholeMilliseconds(Time::RealTime() - loadingStartedAt)}};
    EventBus::Emit(RunnerAnalyticsEvents::GameStarted, std::move(started));
}

// The fixed input wins over the adaptivity's. Null means that there is neither, and no run can be
// started.
std::shared_ptr<MiniGameInputLearningInfo> RunnerGameScript::InputLearningInfo() const {
    if (_fixedLearningInput) {
        return _fixedLearningInput;
    }
    return _learningAdaptivity->HasAdaptivity() ? _learningAdaptivity->GetInputLearningInfo() : nullptr;
}

void RunnerGameScript::FillWordTexts() {
    // Fixed data names its words only; what is shown is the node's own text.
    const std::shared_ptr<MiniGameInputLearningInfo> info = InputLearningInfo();
    const InputGroupPtr targets = info ? info->GetLearningDataGroupByIdentifier(TargetItemGroup) : nullptr;
    for (RaceThroughLearningDataItem& item : _learningData.GetLearningItems()) {
        // A text that the data brings along is kept; only empty ones are filled.
        if (!item.TextFormat.empty()) {
            continue;
        }
        const LanguageNodePtr node =
            targets ? targets->GetFirstLanguageNodeByIdentifier(item.ContentIdentifier) : nullptr;
        // A word without a node is shown by its identifier, so no item goes into the session
        // blank.
        item.TextFormat = node ? node->BuildString() : item.ContentIdentifier;
    }
}

void RunnerGameScript::Update() {
    // A pause stops input, the session's tick and the reminder's clock together, so paused time
    // counts for none of them.
    if (_runnerGameplayController->IsPaused()) {
        return;
    }
    // Input goes first, so that the session's tick already sees this frame's lane and nitro state.
    ProcessInput();
    if (_currentSession) {
        _currentSession->Tick(Time::DeltaTime());
    }
    const Vec3 camera = _parts.Camera.Position();
    const Vec3 environment = _parts.PermanentEnvironment.Position();
    // The surroundings follow the camera in x and z but keep their own height: a camera at (3, 8,
    // 120) and an environment at height -2 give (3, -2, 120).
    _parts.PermanentEnvironment.SetPosition({camera.x, environment.y, camera.z});
    UpdateNitroReminder(Time::DeltaTime());
}

void RunnerGameScript::ProcessInput() {
    RunnerPlayerScript& player = _parts.Player;
    const bool leftKey = Input::IsKeyHeld(Key::Left) || Input::IsKeyHeld(Key::A);
    const bool rightKey = Input::IsKeyHeld(Key::Right) || Input::IsKeyHeld(Key::D);
    // Opposite keys held together cancel out. A held key calls the switch again every frame, so
    // the player itself has to refuse one that is not possible.
    if (leftKey && !rightKey && !_switchingLeftBlocked) {
        player.SwitchToLeftLaneIfPossible();
    } else if (rightKey && !leftKey && !_switchingRightBlocked) {
        player.SwitchToRightLaneIfPossible();
    }
    const RunnerControlUIScript& controls = _ui->ControlUI();
    // While nitro is blocked the player's nitro state is left as it is, not switched off.
    if (!_nitroBlocked) {
        const bool nitro = controls.IsNitroButtonPressed() || Input::IsKeyHeld(Key::Space) || Input::IsKeyHeld(Key::Up);
        // The time is reset only when the state changes, so it measures one unbroken press, which
        // UpdateNitroReminder compares with NitroHeldLongEnough.
        if (nitro != player.IsNitroEnabled()) {
            player.ResetNitroTime();
        }
        player.SetNitroEnabled(nitro);
    }
    // Buttons follow the same rule as the keys but are read apart from them, so a left key and a
    // right button in one frame ask for both switches, left first.
    if (!_switchingLeftBlocked && controls.IsLeftButtonPressed() && !controls.IsRightButtonPressed()) {
        player.SwitchToLeftLaneIfPossible();
    }
    if (!_switchingRightBlocked && controls.IsRightButtonPressed() && !controls.IsLeftButtonPressed()) {
        player.SwitchToRightLaneIfPossible();
    }
}

// Swipes arrive outside Update, so the pause is checked here again. ProcessInput already reads the
// movement buttons, and a swipe made during such a press would ask for a second switch.
void RunnerGameScript::OnSwipeLeft() {
    if (!_runnerGameplayController->IsPaused() && !_switchingLeftBlocked &&
        !_ui->ControlUI().IsAnyMovementButtonClicked()) {
        _parts.Player.SwitchToLeftLaneIfPossible();
    }
}

void RunnerGameScript::OnSwipeRight() {
    if (!_runnerGameplayController->IsPaused() && !_switchingRightBlocked &&
        !_ui->ControlUI().IsAnyMovementButtonClicked()) {
        _parts.Player.SwitchToRightLaneIfPossible();
    }
}

void RunnerGameScript::StartNitroReminder() {
    // Drops the listeners of an earlier run before new ones are added; otherwise each restart
    // would add another set.
    _nitroReminder.Reset();
    _currentTimeSinceNitroWasNotUsed = 0;
    _mustShowNitroReminder = true;
    EventBus::Listen(RunnerSessionEvents::WrongItemCollected, _nitroReminder,
                     [this](const BusMessage&) { PauseNitroReminder(); });
    EventBus::Listen(RunnerTrackEvents::PlayerHitObstacle, _nitroReminder,
                     [this](const BusMessage&) { PauseNitroReminder(); });
    // The win sequence ends the reminder for good, while a wrong item or an obstacle only sets its
    // clock back.
    EventBus::Listen(PlayFireworksAndWinSequenceEvent, _nitroReminder,
                     [this](const BusMessage&) { StopNitroReminder(); });
}

// Counts the time since nitro was last held for more than a second. With a delay of 10 s, a tap of
// 0.5 s at second 8 changes nothing and the hand appears at second 10, whereas a hold of 1.2 s
// hides it and starts the count again.
void RunnerGameScript::UpdateNitroReminder(float deltaTime) {
    if (!_mustShowNitroReminder) {
        return;
    }
    _currentTimeSinceNitroWasNotUsed += deltaTime;
    RaceThroughTutorialUIScript& tutorial = _ui->TutorialUI();
    if (_parts.Player.IsNitroEnabled() && _parts.Player.TimeOfNitroBeingActiveInSeconds() > NitroHeldLongEnough) {
        tutorial.HideAllHands();
        _currentTimeSinceNitroWasNotUsed = 0;
    } else if (_currentTimeSinceNitroWasNotUsed >= _userData->Runner.BoostReminderDelay() &&
               !tutorial.IsNitroHandShown() && !tutorial.IsArrowHandShown()) {
        // A ship that stands before a rock needs the lane switch that the arrow's hand points at, not the nitro.
        tutorial.ShowNitroHand();
    }
}

// The reminder stays switched on, so the hand can come back after another full delay.
void RunnerGameScript::PauseNitroReminder() {
    _currentTimeSinceNitroWasNotUsed = 0;
    _ui->TutorialUI().HideAllHands();
}

void RunnerGameScript::StopNitroReminder() {
    _mustShowNitroReminder = false;
    PauseNitroReminder();
    // Stands last because the win event's listener, which calls this method, is itself among those
    // dropped.
    _nitroReminder.Reset();
}

void RunnerGameScript::OnPlayerHitObstacle(const BusMessage& message) {
    const auto* obstacle = message.Get<RaceThroughObstacleScript*>();
    // The payload is itself a pointer, so two things are checked: that the message carries one,
    // and that it is not null.
    if (!obstacle || !*obstacle) {
        return;
    }
    // The sparks appear on the side opposite the ship's lane; in neither outer lane there are
    // none. The ship then stands until it switches lanes, which is why UpdateNitroReminder gives
    // way to the arrow's hand.
    if (_parts.Lanes.IsCurrentLeftLane()) {
        (*obstacle)->ShowRightParticles();
    } else if (_parts.Lanes.IsCurrentRightLane()) {
        (*obstacle)->ShowLeftParticles();
    }
    _parts.Player.StopUntilSwitchingLane();
}

void RunnerGameScript::PlayCorrectEffect() {
    _sfx->PlayItemCollected();
    _ui->EffectsUI().PlayCorrectEffect();
}

void RunnerGameScript::PlayIncorrectEffect() {
    _sfx->PlayIncorrectHit();
    _parts.Player.PlayIncorrectEffect();
    // Sets the slow-down that RestartSession clears, so that it does not reach into the next run.
    _parts.Player.SlowDownFor(SlowDownSeconds);
    _ui->EffectsUI().PlayIncorrectEffect();
}

void RunnerGameScript::CreateFireworkBangEffect() {
    FireworkScript* firework = _fireworksPool->GetFreeFirework();
    // With no free firework in the pool this bang is left out.
    if (!firework) {
        return;
    }
    const Vec3 ship = _parts.Player.PlayerPosition();
    // Drawn one by one, in this order, so that a seed gives the same show.
    const float z = Random::Range(0.0f, 60.0f);
    const float x = Random::Range(0.0f, 5.0f);
    const float y = Random::Range(5.0f, 15.0f);
    const float extraZ = Random::Range(0.0f, 5.0f);
    // As arguments of one call the draws could run in any order, since C++ does not fix it. With a
    // ship at (0, 0, 100) and draws of z 40, x 2, y 10 and extraZ 3, the bang is at (2, 10, 143).
    firework->BangAtPosition(ship + Vec3(x, y, z + extraZ));
}

void RunnerGameScript::OnTutorialPassed() {
    PushTutorialFinished();
}

Task<> RunnerGameScript::PushTutorialFinished() {
    // The flag and the player's mode change before the wait, so a restart during the push already
    // gets a provider without the tutorial.
    _runnerUserAppDataService->SetTutorialFinished(true);
    _parts.Player.SetTutorialMode(false);
    co_await _runnerUserAppDataService->PushChanges();
}

void RunnerGameScript::OnGameSessionFinished() {
    // The game scene opened on its own has no user whose runs to count.
    if (_runnerUserAppDataService->Initialized()) {
        _runnerUserAppDataService->SetNumberOfRun(_runnerUserAppDataService->NumberOfRun() + 1);
        // Not awaited, so the run is completed below without waiting for the push.
        _runnerUserAppDataService->PushChanges();
    }
    _runnerGameplayController->CompleteRun();
}

void RunnerGameScript::IncreaseCameraZOffset() {
    // Multiplies the offset stored in Awake, not the current one, so repeated calls do not add up:
    // -10 with a multiplier of 1.5 stays at -15.
    _cameraFollowTransform->SetZOffset(_gameTutorialCameraZOffsetMultiplier * _initialCameraZOffset);
}

void RunnerGameScript::ResetCameraZOffset() {
    _cameraFollowTransform->SetZOffset(_initialCameraZOffset);
}

} // namespace Brindle::Runner
