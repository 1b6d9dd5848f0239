/*
 * Runs the photo game through a set of state objects that the session owns, with a private exit
 * handler declared for the steps between them. The builder hands over the scene's views as
 * ARSessionParts in the constructor, the services come through Construct, and the config and
 * learning adaptivity through Setup. Object groups and attempts sit behind shared pointers, and
 * tools read them, the target and the gallery through accessors. The tutorial has states of its
 * own, kept apart from the main ones.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Photo/Learning/ARLearningProcessor.h"
#include "MiniGames/Photo/Play/ARCompletionState.h"
#include "MiniGames/Photo/Play/HintStates.h"
#include "MiniGames/Photo/Play/PlayStates.h"
#include "MiniGames/Photo/Play/TutorialStates.h"
#include "MiniGames/Photo/Scene/ARObjects.h"
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"

namespace Brindle {
class Button;
class IARUserAppDataService;
class IAudioManager;
class IEndGameComponent;
class IGameplayController;
class IPauseComponent;
class IScreenSleep;
class ISessionRecording;
class IVoiceOverSystem;
class UserData;
} // namespace Brindle

namespace Brindle::Photo {

class ARCaptureFeedbackImageScript;
class ARHintArrowScript;
class ARObjectAvatarCaptureScript;
class ARViewportFrameScript;
class ARViewportScript;
class PauseStateScript;

/// What the photo scene is made of, handed over by its builder.
struct ARSessionParts {
    // Except for the end screen template, the members are references, so each must be bound when
    // the struct is made and none can be pointed elsewhere later. The builder fills them by
    // position: PromptButton and PhotoButton share a type, so swapping them would still compile.
    Button& PromptButton;
    Button& PhotoButton;
    SceneObject& HintHand;
    ARCaptureFeedbackImageScript& CaptureFeedback;
    // Held by value because it is a callable that builds its block on demand, not a part that
    // already stands in the scene.
    AREndScreenContentTemplate EndScreenCustomContent;
    ARCameraScript& Camera;
    ARRaycasterScript& Raycaster;
    ARObjectAvatarCaptureScript& AvatarCapture;
    ARViewportScript& Viewport;
    ARViewportFrameScript& ViewportFrame;
    ARSpeechBubbleScript& SpeechBubble;
    ARHintArrowScript& HintArrow;
    ARPhotoGalleryPanelScript& GalleryPanel;
    PauseStateScript& PauseState;
    /// Where the objects' scene copies live.
    SceneObject& ObjectsRoot;
};

/// Owns a session of the photo game: its words and objects, the states that play it, its end and its retry.
class ARSessionScript final : public Component {
public:
    static constexpr int MaxAttempts = 5;

    explicit ARSessionScript(ARSessionParts parts);

    // The service pointers below start as null, so nothing that uses them may run ahead of this
    // call.
    void Construct(IGameplayController& gameplay, IEndGameComponent& endScreen, IVoiceOverSystem& voSystem,
                   UserData& userData, IAudioManager& audioManager, IPauseComponent& pauseComponent,
                   IARUserAppDataService& arUserAppDataService, LazyIfBound<IScreenSleep> screenSleep,
                   LazyIfBound<ISessionRecording> sessionRecording);

    /// Both must outlive the scene.
    Task<> Setup(const ARPhotoSetupConfigScriptableObject* config, IMiniGameLearningAdaptivity* learningAdaptivity);
    // The string comes by value, so a task that is still running after the caller's statement has
    // ended keeps its own copy, where a reference could dangle.
    Task<> InitSession(std::string source);

    /// For the aim indicator, with whether the photo was right. Play does not raise it, so the cross keeps its look.
    Event<bool> SpottingAttempted;

    void OnSessionExit();
    void LogTapOnAnimalEvent(const std::string& name);
    void LogClickOnFC();
    /// The animals' idle life runs on game time, which a pause does not stop.
    void SetIdleMotion(bool isPaused) const;

    // True only while the last result is a miss. The starting value None gives false, so a first
    // try is not taken for a repeat.
    bool IsReattempting() const {
        return _spottingResult == ARSpottingResult::NoTarget || _spottingResult == ARSpottingResult::WrongTarget;
    }

    // For tools and bots, which may read the game but act only by input.
    const ARObjectPtr& CurrentTarget() const { return _target; }
    // This is a reference to the member pointer, so it shows whatever group is held at the time.
    // Copy the pointer to keep one group alive for longer.
    const ARObjectsGroupPtr& Objects() const { return _objects; }
    const ARObjectsGroupPtr& InputObjects() const { return _inputObjects; }
    const ARPhotoGallery& Gallery() const { return _gallery; }
    // The type is written out in full because this method has the same name and hides it inside
    // the class. The dereference relies on _attempts being set, which its initializer does from
    // the start.
    const Brindle::Photo::Attempts& Attempts() const { return *_attempts; }
    // A pointer rather than a reference, since between states there is none to give.
    const ARSessionState* ActiveState() const;
    /// One while the game plays, none between states; never more.
    int ActiveStateCount() const;
    bool IsStarted() const { return _isStarted; }
    /// The tutorial's object, while the tutorial runs.
    const ARObjectPtr& TutorialTarget() const { return _tutorialTarget; }

private:
    // The list points at states inside this object, so it must not be kept past the session, nor
    // past a rebuild of the tutorial states.
    std::vector<const ARSessionState*> AllStates() const;
    void OnDestroy() override;
    /// Gives back the screen's sleep and the session recording once, however the scene ends.
    void RestoreSessionRecording();

    void OnRetryButtonClicked();
    Task<> Restart();

    void CreateStates();
    void UpdateStateDependencies();
    void StartTutorial();
    void CreateTutorialStates();
    void EmitHintShown(std::string_view event) const;

    void OnObjectsPlacementStateExit();
    void OnContinuationAvailabilityCheckStateExit();
    void OnTargetChoosementStateExit();
    void OnInitialTargetPromptStateExit();
    void OnDirectionalHint1StateExit();
    void OnDirectionalHint2StateExit();
    void OnTargetSpottingStateExit();
    void OnFeedbackStateExit();
    void OnCompletionStateExit();
    Task<> CompleteSession();
    void SendSessionData();
    void SetRunFinishedEventData(float aggregatedTime);

    void OnTutorialObjectsPlacementStateExit();
    void OnTutorialInitialTargetPromptStateExit();
    void OnTutorialTargetIsVisibleStateExit();
    void OnTutorialDirectionalHintStateExit();
    void OnTutorialTargetIsInFocusStateExit();
    void OnTutorialPassed();

    void EnterPrompt();
    void EnterSpotting();
    void UnsubscribeTapLogger(const ARObject& object);

    ARSessionParts _parts;
    // Plain pointers, since the session uses these services without owning them. Reference members
    // could not start empty and be filled after construction.
    IGameplayController* _gameplay = nullptr;
    IEndGameComponent* _endScreen = nullptr;
    IVoiceOverSystem* _voSystem = nullptr;
    UserData* _userData = nullptr;
    IAudioManager* _audioManager = nullptr;
    IPauseComponent* _pauseComponent = nullptr;
    IARUserAppDataService* _arUserAppDataService = nullptr;
    LazyIfBound<IScreenSleep> _screenSleep;
    LazyIfBound<ISessionRecording> _sessionRecording;

    ARPhotoGallery _gallery;
    const ARPhotoSetupConfigScriptableObject* _config = nullptr;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    ARLearningProcessorPtr _learningProcessor;
    // Both groups exist from construction, so their accessors can be dereferenced before any
    // setup. They are separate objects: a change to one does not show in the other.
    ARObjectsGroupPtr _objects = std::make_shared<ARObjectsGroup>();
    ARObjectsGroupPtr _inputObjects = std::make_shared<ARObjectsGroup>();
    ARObjectPtr _target;
    ARObjectPtr _tutorialTarget;
    std::shared_ptr<Brindle::Photo::Attempts> _attempts = std::make_shared<Brindle::Photo::Attempts>(MaxAttempts);
    // Setting this back to None makes IsReattempting() false again.
    ARSpottingResult _spottingResult = ARSpottingResult::None;
    bool _hintShown = false;
    bool _statesInitialized = false;
    bool _isStarted = false;
    bool _isRecordingRestored = false;
    double _sessionStartTime = 0;
    std::vector<BusValue> _runFinishedData;

    // Members are destroyed in reverse order, so the states go before the gallery, groups and
    // attempts declared above. Keep them below anything they refer to.
    ARObjectsPlacementState _objectsPlacementState;
    ARContinuationAvailabilityCheckState _continuationAvailabilityCheckState;
    ARTargetChoosementState _targetChoosementState;
    ARInitialTargetPromptState _initialTargetPromptState;
    ARDirectionalHint1State _directionalHint1State;
    ARDirectionalHint2State _directionalHint2State;
    ARTargetSpottingState _targetSpottingState;
    ARSuccessfullSpottingState _successfullSpottingState;
    ARNoTargetSpottingState _noTargetSpottingState;
    ARWrongTargetSpottingState _wrongTargetSpottingState;
    ARCompletionState _completionState;

    // Null until created, unlike the main states, so code that walks over all the states must
    // check these first.
    std::unique_ptr<ARTutorialObjectsPlacementState> _tutorialObjectsPlacementState;
    std::unique_ptr<ARTutorialInitialTargetPromptState> _tutorialInitialTargetPromptState;
    std::unique_ptr<ARTutorialTargetIsVisibleState> _tutorialTargetIsVisibleState;
    std::unique_ptr<ARTutorialDirectionalHintState> _tutorialDirectionalHintState;
    std::unique_ptr<ARTutorialTargetIsInFocusState> _tutorialTargetIsInFocusState;
    std::unique_ptr<ARTutorialSuccessfullSpottingState> _tutorialSuccessfullSpottingState;
};

} // namespace Brindle::Photo
