/*
 * Runs a photo session as a chain of states: it loads the objects, wires up the states, and in
 * each exit handler chooses what comes next. A regular round goes from the continuation check to a
 * target, a prompt, hints if needed, spotting and feedback, then back to the check. A new player
 * passes through the tutorial states first. _objects shrinks as targets are used up, while
 * _inputObjects keeps the whole set. InitSession has to finish before a state is entered, because
 * it makes the objects and the learning processor.
 */
#include "MiniGames/Photo/Scene/ARSessionScript.h"

#include "Data/Local/UserData.h"
#include "Data/Runs/RunHistory.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/Utils/DateUtils.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "MiniGameFramework/Adaptivity/MiniGameLearningAdaptivityScript.h"
#include "MiniGames/Photo/Scene/ARPause.h"
#include "MiniGames/Photo/Ui/ARFeedbackViews.h"
#include "MiniGames/Photo/Ui/ARViewportFrameScript.h"
#include "MiniGames/Photo/View/ARObjectAvatarCaptureScript.h"
#include "MiniGames/Photo/View/ARViewportScript.h"
#include "Platform/Device/Marketing.h"
#include "Platform/Device/SystemServices.h"
#include "Services/Analytics/ARPhotoAnalyticsEvents.h"

#include <fmt/format.h>

namespace Brindle::Photo {

namespace {

constexpr char GameSessionFinishedEvent[] = "game_session_finished";

} // namespace

ARSessionScript::ARSessionScript(ARSessionParts parts) : _parts(std::move(parts)) {}

void ARSessionScript::Construct(IGameplayController& gameplay, IEndGameComponent& endScreen, IVoiceOverSystem& voSystem,
                                UserData& userData, IAudioManager& audioManager, IPauseComponent& pauseComponent,
                                IARUserAppDataService& arUserAppDataService, LazyIfBound<IScreenSleep> screenSleep,
                                LazyIfBound<ISessionRecording> sessionRecording) {
    _gameplay = &gameplay;
    _endScreen = &endScreen;
    _voSystem = &voSystem;
    _userData = &userData;
    _audioManager = &audioManager;
    _pauseComponent = &pauseComponent;
    _arUserAppDataService = &arUserAppDataService;
    _screenSleep = screenSleep;
    _sessionRecording = sessionRecording;
}

// Gives ActiveState and ActiveStateCount one fixed order. The last six entries are null until
// CreateTutorialStates has run, so a caller has to test each pointer.
std::vector<const ARSessionState*> ARSessionScript::AllStates() const {
    return {&_objectsPlacementState,
            &_continuationAvailabilityCheckState,
            &_targetChoosementState,
            &_initialTargetPromptState,
            &_directionalHint1State,
            &_directionalHint2State,
            &_targetSpottingState,
            &_successfullSpottingState,
            &_noTargetSpottingState,
            &_wrongTargetSpottingState,
            &_completionState,
            _tutorialObjectsPlacementState.get(),
            _tutorialInitialTargetPromptState.get(),
            _tutorialTargetIsVisibleState.get(),
            _tutorialDirectionalHintState.get(),
            _tutorialTargetIsInFocusState.get(),
            _tutorialSuccessfullSpottingState.get()};
}

// Returns the first active state in the order of AllStates, or null when none is active.
const ARSessionState* ARSessionScript::ActiveState() const {
    for (const ARSessionState* state : AllStates()) {
        if (state && state->IsActive()) {
            return state;
        }
    }
    return nullptr;
}

// Counts every active state, which ActiveState cannot tell because it stops at the first.
int ARSessionScript::ActiveStateCount() const {
    const auto states = AllStates();
    return static_cast<int>(
        std::ranges::count_if(states, [](const ARSessionState* state) { return state && state->IsActive(); }));
}

// Brings the scene up once: services, objects, states, and then the first state and the run.
// CreateStates must follow InitSession, since it hands the objects and the processor to the
// states. The config is kept as a pointer and read again on each retry, so it has to outlive the
// session.
Task<> ARSessionScript::Setup(const ARPhotoSetupConfigScriptableObject* config,
                              IMiniGameLearningAdaptivity* learningAdaptivity) {
    // Recording stops here and the screen is kept awake below; RestoreSessionRecording undoes
    // both.
    if (ISessionRecording* recording = _sessionRecording.Get()) {
        recording->StopRecording();
    }
    _parts.PromptButton.OnClick.Add(this, &ARSessionScript::LogClickOnFC);
    // A pause can come while the objects are still loading, which is why SetIdleMotion copes
    // without a list.
    _parts.PauseState.OnChanged.Add(this, &ARSessionScript::SetIdleMotion);
    if (IScreenSleep* sleep = _screenSleep.Get()) {
        sleep->KeepAwake();
    }
    _config = config;
    _learningAdaptivity = learningAdaptivity;
    SetEnabled(true);
    // Once for the scene, whatever the number of retries.
    _pauseComponent->OnExit.Add(this, &ARSessionScript::OnSessionExit);
    _endScreen->OnExitButtonTapped.Add(this, &ARSessionScript::OnSessionExit);

    co_await InitSession("wrapper");
    // Added after the first loading, so that a retry cannot start a second InitSession while this
    // one is still waiting.
    _gameplay->OnRetry.Add(this, &ARSessionScript::OnRetryButtonClicked);
    CreateStates();
    // The viewport gets a copy, so that taking a used target out of _objects does not change what
    // it tracks.
    _parts.Viewport.TrackExposables(_objects->Copy());
    _isStarted = true;
    if (_objects->Count() == 0) {
        // The run still starts, so that the pause button leads out.
        CDebug::LogError("The photo game has no objects for this session");
    } else if (_arUserAppDataService->TutorialFinished()) {
        _objectsPlacementState.AvailableObjectsCount = _objects->Count();
        _objectsPlacementState.Enter();
    } else {
        StartTutorial();
    }
    _gameplay->StartRun();
}

// Loads the objects of one run, both for the first start and for a retry; source tells the two
// apart in the run-started event. Objects are appended to _objects, so the list has to be empty on
// entry, which Restart sees to.
Task<> ARSessionScript::InitSession(std::string source) {
    _audioManager->SetBackgroundMusic(AudioClip::Load("photo/music"));
    // Taken before the adaptivity restart, so the loading time that is reported covers the
    // restart, the prompt types and all the pictures.
    const double loadingStarted = Time::RealTime();
    co_await _learningAdaptivity->RestartAdaptivitySession();
    // Made anew for each run. On a retry the states hold the previous processor until
    // UpdateStateDependencies is called below.
    _learningProcessor = std::make_shared<ARLearningProcessor>(*_learningAdaptivity, *_voSystem);
    CDebug::Log("Input -> " + _learningProcessor->ObjectsNodes().ToString());

    for (const ARObjectTemplateEntry& entry : _config->Objects) {
        const LanguageNodePtr node = _learningProcessor->ObjectsNodes().GetNode(entry.ObjectName);
        // The tuning may name objects that this session does not teach. They are passed over
        // before a scene copy is built.
        if (!node) {
            continue;
        }
        ARObjectScript& copy = entry.Build(_parts.ObjectsRoot);
        // Hidden while the prompt type is awaited and active only for its own picture, so the
        // copies are never all shown during loading.
        copy.Object().SetActive(false);
        const LanguageNodePromptType promptType = co_await _learningProcessor->GetPromptType(node);
        copy.Object().SetActive(true);
        // The coroutine and the callback share this slot, because the picture may arrive some
        // frames later. The loop waits one frame at a time until it is filled; a picture that
        // arrives within the Capture call skips the loop.
        auto avatar = std::make_shared<std::optional<Sprite>>();
        _parts.AvatarCapture.Capture(copy.Object(), [avatar](const Sprite& picture) { *avatar = picture; });
        while (!avatar->has_value()) {
            co_await NextFrame();
        }
        copy.Object().SetActive(false);
        _objects->Add(std::make_shared<ARObject>(copy, node, **avatar, promptType));
    }
    // A second list of the same objects. It stays complete while _objects loses its used targets,
    // so that a wrong target can still be named, all idle motion paused and every scene copy
    // destroyed.
    _inputObjects = _objects->Copy();
    for (const ARObjectPtr& object : *_inputObjects) {
        // The scripts are new in each run, so a retry does not add a second listener to the same
        // object.
        object->Script().OnAnimalTapped.Add(this, &ARSessionScript::LogTapOnAnimalEvent);
    }
    _inputObjects->SetActive(false);
    CDebug::Log(fmt::format("Available Objcts: {}", _objects->Count()));

    // False on the first start, when CreateStates makes this call itself later. On a retry the
    // states already exist and need the new processor.
    if (_statesInitialized) {
        UpdateStateDependencies();
    }
    // Set after loading, so the time spent loading is not part of the session time.
    _sessionStartTime = Time::RealTime();
    EventBus::EmitGroup(ARPhotoAnalyticsEvents::RunStarted,
                        {source, TimeExtensions::WholeMilliseconds(Time::RealTime() - loadingStarted)});
    _hintShown = false;
    _pauseComponent->SetPauseButtonActive(true, PauseButtonPosition::Right);
}

// Serves the exit buttons of both the pause screen and the end screen. It removes both listeners,
// so the first exit is the one that counts.
void ARSessionScript::OnSessionExit() {
    RestoreSessionRecording();
    _pauseComponent->OnExit.Remove(this, &ARSessionScript::OnSessionExit);
    _endScreen->OnExitButtonTapped.Remove(this, &ARSessionScript::OnSessionExit);
}

void ARSessionScript::OnDestroy() {
    // The back key leaves without the exit of either screen.
    RestoreSessionRecording();
    // Both pointers are null if the scene is taken down before Construct has run.
    if (_gameplay) {
        _gameplay->OnRetry.Remove(this, &ARSessionScript::OnRetryButtonClicked);
    }
    if (_pauseComponent) {
        _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Both);
    }
}

// Starts the recording again and lets the screen sleep. An exit button and the destruction that
// follows it both lead here, and the flag lets only the first call act.
void ARSessionScript::RestoreSessionRecording() {
    if (std::exchange(_isRecordingRestored, true)) {
        return;
    }
    if (ISessionRecording* recording = _sessionRecording.Get()) {
        recording->StartRecording();
    }
    if (IScreenSleep* sleep = _screenSleep.Get()) {
        sleep->AllowSleep();
    }
}

// Reports a tap only when it lands on the current target. During the tutorial _target is null, so
// taps are not reported then.
void ARSessionScript::LogTapOnAnimalEvent(const std::string& name) {
    if (_target && _target->Script().ObjectName() == name) {
        EventBus::Emit(ARPhotoAnalyticsEvents::TargetTapped);
    }
}

void ARSessionScript::LogClickOnFC() {
    EventBus::Emit(ARPhotoAnalyticsEvents::FCIconTapped);
}

// A speed of 0 holds the idle animations where they are, and 1 lets them go on. It walks
// _inputObjects so that used targets stop as well. Until the first loading is done there is no
// list and nothing to stop.
void ARSessionScript::SetIdleMotion(bool isPaused) const {
    if (!_inputObjects) {
        return;
    }
    for (const ARObjectPtr& object : *_inputObjects) {
        if (auto* idle = object->Scenenode().GetComponentInChildren<Animator>()) {
            idle->Speed = isPaused ? 0.0f : 1.0f;
        }
    }
}

void ARSessionScript::OnRetryButtonClicked() {
    Restart();
}

// Clears the last run and loads another into the same scene and the same states. The attempts and
// the gallery are emptied in place, because CreateStates hands them out only once and the states
// would otherwise keep the old ones.
Task<> ARSessionScript::Restart() {
    _objects->SetActive(false);
    _parts.GalleryPanel.Clear();
    _gallery.Clear();
    _spottingResult = ARSpottingResult::None;
    _attempts->Reset();
    _target = nullptr;
    _tutorialTarget = nullptr;
    // Nothing may look at the old copies while the new ones are made.
    _parts.Viewport.TrackExposables(nullptr);
    _parts.ViewportFrame.SetTarget(nullptr);
    // Goes through _inputObjects, since _objects may have lost some entries by now. The scene
    // copies must be destroyed before the lists are cleared, because they are reached through the
    // entries.
    _inputObjects->DestroySceneInstances();
    _inputObjects->Clear();
    _objects->Clear();
    co_await InitSession("endgame");
    _parts.Viewport.TrackExposables(_objects->Copy());
    // The button may still be off from the last run, where a full gallery disables it.
    _parts.PhotoButton.SetInteractable(true);
    if (_objects->Count() == 0) {
        CDebug::LogError("The photo game has no objects for this session");
    } else {
        _objectsPlacementState.AvailableObjectsCount = _objects->Count();
        _objectsPlacementState.Enter();
    }
    _gameplay->StartRun();
}

// Gives the states their lasting links and exit listeners, once for the scene. Without the guard a
// second call would add the listeners again, and each exit would then run its handler twice. What
// changes from run to run is left to UpdateStateDependencies.
void ARSessionScript::CreateStates() {
    if (std::exchange(_statesInitialized, true)) {
        return;
    }
    _objectsPlacementState.Config = _config;
    // One slot is left out while the tutorial is still ahead, because its object is placed before
    // the others. The value stays 1 for the first regular placement after the tutorial and becomes
    // 0 with the next retry.
    _objectsPlacementState.ObjectSpacesToSkip = _arUserAppDataService->TutorialFinished() ? 0 : 1;
    _continuationAvailabilityCheckState.Attempts = _attempts;
    _targetSpottingState.Camera = &_parts.Camera;
    _targetSpottingState.Raycaster = &_parts.Raycaster;
    _targetSpottingState.Gallery = &_gallery;
    _targetSpottingState.GalleryPanel = &_parts.GalleryPanel;
    _initialTargetPromptState.SpeechBubble = &_parts.SpeechBubble;
    _initialTargetPromptState.PhotoButton = &_parts.PhotoButton;
    _initialTargetPromptState.PromptButton = &_parts.PromptButton;
    for (ARDirectionalHint1State* hint : {&_directionalHint1State}) {
        hint->Camera = &_parts.Camera;
        hint->Viewport = &_parts.Viewport;
        hint->SpeechBubble = &_parts.SpeechBubble;
        hint->PhotoButton = &_parts.PhotoButton;
        hint->PromptButton = &_parts.PromptButton;
        hint->PauseState = &_parts.PauseState;
    }
    _directionalHint2State.Camera = &_parts.Camera;
    _directionalHint2State.Viewport = &_parts.Viewport;
    _directionalHint2State.SpeechBubble = &_parts.SpeechBubble;
    _directionalHint2State.PhotoButton = &_parts.PhotoButton;
    _directionalHint2State.PromptButton = &_parts.PromptButton;
    _directionalHint2State.PauseState = &_parts.PauseState;
    _directionalHint2State.HintArrow = &_parts.HintArrow;
    // The three feedback states share one exit handler, as each of them leads back to the
    // continuation check.
    for (ARFeedbackState* feedback : std::initializer_list<ARFeedbackState*>{
             &_successfullSpottingState, &_noTargetSpottingState, &_wrongTargetSpottingState}) {
        feedback->SpeechBubble = &_parts.SpeechBubble;
        feedback->OnExitEvent.Add(this, &ARSessionScript::OnFeedbackStateExit);
    }
    _completionState.Gallery = &_gallery;
    _completionState.EndScreen = _endScreen;
    _completionState.EndScreenCustomContent = _parts.EndScreenCustomContent;
    _completionState.UserData = _userData;
    UpdateStateDependencies();

    _objectsPlacementState.OnExitEvent.Add(this, &ARSessionScript::OnObjectsPlacementStateExit);
    _continuationAvailabilityCheckState.OnExitEvent.Add(this,
                                                        &ARSessionScript::OnContinuationAvailabilityCheckStateExit);
    _targetChoosementState.OnExitEvent.Add(this, &ARSessionScript::OnTargetChoosementStateExit);
    _initialTargetPromptState.OnExitEvent.Add(this, &ARSessionScript::OnInitialTargetPromptStateExit);
    _directionalHint1State.OnExitEvent.Add(this, &ARSessionScript::OnDirectionalHint1StateExit);
    _directionalHint2State.OnExitEvent.Add(this, &ARSessionScript::OnDirectionalHint2StateExit);
    _targetSpottingState.OnExitEvent.Add(this, &ARSessionScript::OnTargetSpottingStateExit);
    _completionState.OnExitEvent.Add(this, &ARSessionScript::OnCompletionStateExit);
}

// Hands the states what belongs to the current run. CreateStates calls it on the first start and
// InitSession on each retry, in both cases before a state is entered.
void ARSessionScript::UpdateStateDependencies() {
    _objectsPlacementState.Objects = _objects;
    _objectsPlacementState.ObjectSpacesToSkip = _arUserAppDataService->TutorialFinished() ? 0 : 1;
    _targetChoosementState.AvailableObjects = _objects;
    // Every state that voices or reports goes with the session's processor, so that each cuts off the others.
    _initialTargetPromptState.LearningProcessor = _learningProcessor;
    _directionalHint1State.LearningProcessor = _learningProcessor;
    _directionalHint2State.LearningProcessor = _learningProcessor;
    // The tutorial states are made together, so a test of the first one is enough for the others.
    if (_tutorialObjectsPlacementState) {
        _tutorialObjectsPlacementState->Objects = _objects;
        _tutorialInitialTargetPromptState->LearningProcessor = _learningProcessor;
        _tutorialSuccessfullSpottingState->LearningProcessor = _learningProcessor;
    }
}

// Sends the state of the gallery at the moment of the hint: three photos, two of them right, go
// out as 3 and 2.
void ARSessionScript::EmitHintShown(std::string_view event) const {
    EventBus::EmitGroup(event, {_gallery.Count(), _gallery.GetCorrectAmount()});
}

void ARSessionScript::UnsubscribeTapLogger(const ARObject& object) {
    object.Script().OnAnimalTapped.Remove(this, &ARSessionScript::LogTapOnAnimalEvent);
}

// Used for a new target, for another attempt and for a replay asked for during a hint. The target
// is set each time, so the state cannot be left with an earlier one.
void ARSessionScript::EnterPrompt() {
    _initialTargetPromptState.Target = _target;
    _initialTargetPromptState.Enter();
}

void ARSessionScript::EnterSpotting() {
    _targetSpottingState.Target = _target;
    _targetSpottingState.Enter();
}

void ARSessionScript::OnObjectsPlacementStateExit() {
    _continuationAvailabilityCheckState.Enter();
}

// The hub of the run, reached after the placement and after each feedback. It ends the run if the
// check says so, retires a finished target, takes one attempt off, and then prompts for the same
// target again or has a new one chosen. With 5 attempts left and a target just finished, the
// target is dropped, 4 attempts remain and the choice begins.
void ARSessionScript::OnContinuationAvailabilityCheckStateExit() {
    if (!_continuationAvailabilityCheckState.ContinuationAvailable) {
        _completionState.SessionStartTime = _sessionStartTime;
        _completionState.Enter();
        return;
    }
    // Must come before the choice and the count below, so that a finished target is neither chosen
    // again nor counted. In the first round _target is null and nothing is removed.
    if (_target && !IsReattempting()) {
        UnsubscribeTapLogger(*_target);
        _objects->Remove(_target);
        _target = nullptr;
    }
    // The attempt is taken off as the round begins, not when the photo is taken. SetLeft keeps the
    // number from falling below 0.
    _attempts->SetLeft(_attempts->Left() - 1);
    if (IsReattempting()) {
        _parts.ViewportFrame.SetTarget(&_target->Scenenode());
        EnterPrompt();
        return;
    }
    if (_objects->Count() == 0) {
        // Fewer objects than attempts: the run ends with what it has.
        CDebug::LogWarning("No photo object is left; the run ends early");
        _completionState.SessionStartTime = _sessionStartTime;
        _completionState.Enter();
        return;
    }
    _targetChoosementState.Enter();
}

void ARSessionScript::OnTargetChoosementStateExit() {
    _target = _targetChoosementState.Target;
    _parts.ViewportFrame.SetTarget(&_target->Scenenode());
    EnterPrompt();
}

// An exit without a photo attempt leads to help: the first hint for a new target, or the second
// hint straight away, with a delay of 0, on another attempt at the same one. An exit with a photo
// attempt leads to spotting.
void ARSessionScript::OnInitialTargetPromptStateExit() {
    if (!_initialTargetPromptState.TargetSpottingAttempted) {
        _hintShown = true;
        if (!IsReattempting()) {
            _directionalHint1State.Target = _target;
            _directionalHint1State.Enter();
            EmitHintShown(ARPhotoAnalyticsEvents::Hint1Shown);
        } else {
            _directionalHint2State.Target = _target;
            _directionalHint2State.Delay = 0;
            _directionalHint2State.Enter();
            EmitHintShown(ARPhotoAnalyticsEvents::Hint2Shown);
        }
        return;
    }
    // Still holds the answer of the check that opened this round.
    if (_continuationAvailabilityCheckState.ContinuationAvailable) {
        EnterSpotting();
    }
}

// Tests the outcomes in order: a request for the prompt, a photo attempt, and neither, which moves
// on to the second hint with a delay of 5. The prompt request wins if both flags are set.
void ARSessionScript::OnDirectionalHint1StateExit() {
    if (_directionalHint1State.InitialPromptRequested) {
        EnterPrompt();
    } else if (_directionalHint1State.TargetSpottingAttempted) {
        EnterSpotting();
    } else {
        _directionalHint2State.Target = _target;
        _directionalHint2State.Delay = 5;
        _directionalHint2State.FirstRun = true;
        _directionalHint2State.Enter();
        EmitHintShown(ARPhotoAnalyticsEvents::Hint2Shown);
    }
}

// No further hint follows this one, so every exit without a prompt request leads to spotting.
void ARSessionScript::OnDirectionalHint2StateExit() {
    if (_directionalHint2State.InitialPromptRequested) {
        EnterPrompt();
    } else {
        EnterSpotting();
    }
}

// Turns the result of a photo into a voice-over, a text and a feedback state. One call plays the
// voice-over and returns the matching text, which has to be in the Feedback field before the state
// is entered.
void ARSessionScript::OnTargetSpottingStateExit() {
    _spottingResult = _targetSpottingState.Result;
    _parts.ViewportFrame.Reset();
    // InitSession clears _hintShown, and a new target does not. The second value therefore tells
    // whether a hint has come up in this run, not whether this target needed one.
    EventBus::EmitGroup(ARPhotoAnalyticsEvents::PhotoTaken, {_spottingResult == ARSpottingResult::Success, _hintShown,
                                                             _parts.Viewport.IsInFocus(_target.get())});
    ARObjectPtr wrongObject;
    if (_spottingResult == ARSpottingResult::WrongTarget) {
        // The way back from the scene to an ARObject goes by the scene object's name, which the
        // ARObject constructor has set. The search uses _inputObjects, because the photographed
        // object may be a target that has already left _objects. If the handle is empty or no name
        // fits, wrongObject stays null.
        if (const ARObjectScript* hit = _targetSpottingState.CapturedTransform.Get()) {
            wrongObject = _inputObjects->ByName(hit->Object().Name());
        }
    }
    switch (_spottingResult) {
    case ARSpottingResult::WrongTarget:
        if (wrongObject) {
            _wrongTargetSpottingState.Feedback =
                _learningProcessor->PlayWrongTargetFeedbackVOAndBuildString(*wrongObject, *_target);
            _wrongTargetSpottingState.Enter();
        } else {
            // With no object to name, the player hears the feedback for no target, while
            // _spottingResult stays WrongTarget.
            _noTargetSpottingState.Feedback = _learningProcessor->PlayNoTargetFeedbackVOAndBuildString();
            _noTargetSpottingState.Enter();
        }
        _parts.CaptureFeedback.ShowWrong();
        break;
    case ARSpottingResult::NoTarget:
        _noTargetSpottingState.Feedback = _learningProcessor->PlayNoTargetFeedbackVOAndBuildString();
        _noTargetSpottingState.Enter();
        _parts.CaptureFeedback.ShowWrong();
        break;
    case ARSpottingResult::Success:
        _successfullSpottingState.Feedback = _learningProcessor->PlayPositiveFeedbackVOAndBuildString();
        _successfullSpottingState.Enter();
        _parts.CaptureFeedback.ShowRight();
        break;
    default:
        CDebug::LogError(
            fmt::format("Something went wrong, spotting finished with {} result.", ToString(_spottingResult)));
        return;
    }
    // A full gallery takes no more photos. Restart enables the button again.
    if (_gallery.IsLimitReached()) {
        _parts.PhotoButton.SetInteractable(false);
    }
}

void ARSessionScript::OnFeedbackStateExit() {
    _continuationAvailabilityCheckState.Enter();
}

void ARSessionScript::OnCompletionStateExit() {
    CompleteSession();
}

// Closes the run step by step: session data, pause button, run result, run count and save. The
// run-finished event goes out last, once PushChanges is done.
Task<> ARSessionScript::CompleteSession() {
    SendSessionData();
    _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Right);
    // The lambda fills _runFinishedData, which the next statement copies, so it has to have run by
    // the time CompleteRun returns.
    _gameplay->CompleteRun([this](float aggregatedTime) { SetRunFinishedEventData(aggregatedTime); });
    // The values of this run, even when a retry begins before the save is done.
    DataGroup runFinished = _runFinishedData;
    _arUserAppDataService->SetNumberOfRun(_arUserAppDataService->NumberOfRun() + 1);
    co_await _arUserAppDataService->PushChanges();
    EventBus::EmitGroup(ARPhotoAnalyticsEvents::RunFinished, std::move(runFinished));
}

// Copies the completion state's pairs into a RunDictionary; if a key comes twice, the later value
// stays.
void ARSessionScript::SendSessionData() {
    RunDictionary dictionary;
    for (const auto& [key, value] : _completionState.SessionDataToDictionary()) {
        dictionary[key] = value;
    }
    EventBus::Emit(GameSessionFinishedEvent, dictionary);
}

// The time is multiplied by 1000 and cut to a whole number, so 12.5 becomes 12500. The other three
// values are read from the completion state, which still has them after its exit.
void ARSessionScript::SetRunFinishedEventData(float aggregatedTime) {
    _runFinishedData = {static_cast<int>(aggregatedTime * 1000), _completionState.CorrectPhotosCount,
                        _completionState.Coins, _completionState.Score};
}

void ARSessionScript::StartTutorial() {
    CreateTutorialStates();
    _tutorialObjectsPlacementState->Enter();
}

// Makes the tutorial states and links them as CreateStates does for the regular ones. The first
// pointer stands for all of them, and the early return keeps the exit listeners from being added
// twice. Targets are not set here, because the placement state has yet to supply one.
void ARSessionScript::CreateTutorialStates() {
    if (_tutorialObjectsPlacementState) {
        return;
    }
    _tutorialObjectsPlacementState = std::make_unique<ARTutorialObjectsPlacementState>();
    _tutorialInitialTargetPromptState = std::make_unique<ARTutorialInitialTargetPromptState>();
    _tutorialTargetIsVisibleState = std::make_unique<ARTutorialTargetIsVisibleState>();
    _tutorialDirectionalHintState = std::make_unique<ARTutorialDirectionalHintState>();
    _tutorialTargetIsInFocusState = std::make_unique<ARTutorialTargetIsInFocusState>();
    _tutorialSuccessfullSpottingState = std::make_unique<ARTutorialSuccessfullSpottingState>();

    _tutorialObjectsPlacementState->Config = _config;
    _tutorialObjectsPlacementState->Objects = _objects;
    auto& prompt = *_tutorialInitialTargetPromptState;
    prompt.LearningProcessor = _learningProcessor;
    prompt.SpeechBubble = &_parts.SpeechBubble;
    prompt.PhotoButton = &_parts.PhotoButton;
    prompt.PromptButton = &_parts.PromptButton;
    auto& visible = *_tutorialTargetIsVisibleState;
    visible.PauseState = &_parts.PauseState;
    visible.Viewport = &_parts.Viewport;
    visible.PromptButton = &_parts.PromptButton;
    auto& hint = *_tutorialDirectionalHintState;
    hint.PauseState = &_parts.PauseState;
    hint.Camera = &_parts.Camera;
    hint.Viewport = &_parts.Viewport;
    hint.HintArrow = &_parts.HintArrow;
    hint.PromptButton = &_parts.PromptButton;
    auto& focus = *_tutorialTargetIsInFocusState;
    focus.PauseState = &_parts.PauseState;
    focus.Viewport = &_parts.Viewport;
    focus.Camera = &_parts.Camera;
    focus.Gallery = &_gallery;
    focus.GalleryPanel = &_parts.GalleryPanel;
    focus.HintHand = &_parts.HintHand;
    focus.PhotoButton = &_parts.PhotoButton;
    focus.PromptButton = &_parts.PromptButton;
    _tutorialSuccessfullSpottingState->LearningProcessor = _learningProcessor;
    _tutorialSuccessfullSpottingState->SpeechBubble = &_parts.SpeechBubble;

    _tutorialObjectsPlacementState->OnExitEvent.Add(this, &ARSessionScript::OnTutorialObjectsPlacementStateExit);
    prompt.OnExitEvent.Add(this, &ARSessionScript::OnTutorialInitialTargetPromptStateExit);
    visible.OnExitEvent.Add(this, &ARSessionScript::OnTutorialTargetIsVisibleStateExit);
    hint.OnExitEvent.Add(this, &ARSessionScript::OnTutorialDirectionalHintStateExit);
    focus.OnExitEvent.Add(this, &ARSessionScript::OnTutorialTargetIsInFocusStateExit);
    _tutorialSuccessfullSpottingState->OnExitEvent.Add(this, &ARSessionScript::OnTutorialPassed);
}

// The target is kept in _tutorialTarget and not in _target, so the regular run still begins
// without a target to retire. The prompt state keeps it from here on, which is why a replay does
// not set it again.
void ARSessionScript::OnTutorialObjectsPlacementStateExit() {
    _tutorialTarget = _tutorialObjectsPlacementState->Target;
    _parts.ViewportFrame.SetTarget(&_tutorialTarget->Scenenode());
    _tutorialInitialTargetPromptState->Target = _tutorialTarget;
    _tutorialInitialTargetPromptState->Enter();
}

// The visible state keeps this target, so the handlers that return to it from the hint or from the
// focus need not set it again.
void ARSessionScript::OnTutorialInitialTargetPromptStateExit() {
    _tutorialTargetIsVisibleState->Target = _tutorialTarget;
    _tutorialTargetIsVisibleState->Enter();
}

// Tests the prompt request first and the lost target second. With neither, the target counts as in
// focus and the guided photo can begin.
void ARSessionScript::OnTutorialTargetIsVisibleStateExit() {
    if (_tutorialTargetIsVisibleState->InitialPromptRequested) {
        _tutorialInitialTargetPromptState->Enter();
    } else if (_tutorialTargetIsVisibleState->TargetLost) {
        _tutorialDirectionalHintState->Target = _tutorialTarget;
        _tutorialDirectionalHintState->Enter();
    } else {
        _tutorialTargetIsInFocusState->Target = _tutorialTarget;
        _tutorialTargetIsInFocusState->Enter();
    }
}

void ARSessionScript::OnTutorialDirectionalHintStateExit() {
    if (_tutorialDirectionalHintState->InitialPromptRequested) {
        _tutorialInitialTargetPromptState->Enter();
    } else {
        _tutorialTargetIsVisibleState->Enter();
    }
}

// Neither flag means that the guided photo has been taken. A lost target goes back to the visible
// state, which can in turn send the player on to the directional hint.
void ARSessionScript::OnTutorialTargetIsInFocusStateExit() {
    if (_tutorialTargetIsInFocusState->InitialPromptRequested) {
        _tutorialInitialTargetPromptState->Enter();
    } else if (!_tutorialTargetIsInFocusState->TargetLost) {
        _tutorialSuccessfullSpottingState->Enter();
        _parts.CaptureFeedback.ShowRight();
        _parts.ViewportFrame.Reset();
    } else {
        _tutorialTargetIsVisibleState->Enter();
    }
}

// Joins the tutorial to the regular run. The tutorial uses up one attempt and its object: with 5
// objects loaded, the regular placement starts with 4 and still leaves out the slot set aside in
// CreateStates.
void ARSessionScript::OnTutorialPassed() {
    _arUserAppDataService->SetTutorialFinished(true);
    // The save is not awaited, and the regular placement follows in the same call.
    _arUserAppDataService->PushChanges();
    _attempts->SetLeft(_attempts->Left() - 1);
    UnsubscribeTapLogger(*_tutorialTarget);
    // Has to come before the count below, so that the tutorial's object is not placed a second
    // time. _inputObjects still holds it, and Restart can destroy its scene copy later.
    _objects->Remove(_tutorialTarget);
    _tutorialTarget = nullptr;
    _objectsPlacementState.AvailableObjectsCount = _objects->Count();
    _objectsPlacementState.Enter();
}

} // namespace Brindle::Photo
