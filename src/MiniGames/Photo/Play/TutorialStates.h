/*
 * Guides a player's first photo through six states, each of which keeps what it works with in
 * public fields. ARSessionScript fills those fields before it enters a state and reads the outcome
 * flags after the state's exit event, to choose the next one. The path runs from placement through
 * prompt, visible and in focus to success; a lost target or a request for the prompt leads back to
 * an earlier state.
 */
#pragma once

#include "MiniGames/Photo/Play/PhotoCommands.h"
#include "MiniGames/Photo/Play/PlayStates.h"

namespace Brindle::Photo {

class ARHintArrowScript;
class ARViewportScript;
class PauseStateScript;

/// Puts the first object alone on the circle.
class ARTutorialObjectsPlacementState final : public ARTargetPlacementState {
public:
    // With 40 degrees to a slot, nine slots make a full circle, since 360 / 40 = 9.
    static constexpr float SlotDegrees = 40;

    // Read by the session after the exit and handed to the later tutorial states as their target.
    ARObjectPtr Target;

    std::string_view Name() const override { return "ARTutorialObjectsPlacementState"; }
    void PlaceObjects() override;

private:
    void OnEnter() override;
};

class ARTutorialInitialTargetPromptState final : public ARSessionState {
public:
    static constexpr float BubbleSeconds = 5;
    static constexpr float ReplayBubbleSeconds = 7.5f;

    ARLearningProcessorPtr LearningProcessor;
    ARObjectPtr Target;
    ARSpeechBubbleScript* SpeechBubble = nullptr;
    Button* PhotoButton = nullptr;
    Button* PromptButton = nullptr;
    bool TargetSpottingAttempted = false;

    std::string_view Name() const override { return "ARTutorialInitialTargetPromptState"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;
    void OnPromptButton();
    std::function<void()> ListenToPromptButton();

    std::string _promptText;
    ExposureRequestPtr _bubbleRequest;
    Scope _promptButtonListening{this};
};

// Has three ways out: InitialPromptRequested leads back to the prompt, TargetLost leads to the
// directional hint, and neither flag leads on to the in-focus state. The session tests the prompt
// request first, so it wins when both are set.
class ARTutorialTargetIsVisibleState final : public ARSessionState {
public:
    PauseStateScript* PauseState = nullptr;
    ARViewportScript* Viewport = nullptr;
    ARObjectPtr Target;
    Button* PromptButton = nullptr;
    bool TargetLost = false;
    bool InitialPromptRequested = false;

    std::string_view Name() const override { return "ARTutorialTargetIsVisibleState"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnTick() override;
};

// Goes back to the prompt when InitialPromptRequested is set and to the visible state otherwise.
// The visible state judges the target anew, so no flag for a found target is needed here.
class ARTutorialDirectionalHintState final : public ARSessionState {
public:
    PauseStateScript* PauseState = nullptr;
    ARCameraScript* Camera = nullptr;
    ARObjectPtr Target;
    ARViewportScript* Viewport = nullptr;
    ARHintArrowScript* HintArrow = nullptr;
    Button* PromptButton = nullptr;
    bool InitialPromptRequested = false;

    std::string_view Name() const override { return "ARTutorialDirectionalHintState"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;
    void OnTick() override;
};

// With neither flag set on exit, the session takes the guided photo as done and enters the success
// state. Any earlier way out therefore has to set InitialPromptRequested or TargetLost first.
class ARTutorialTargetIsInFocusState final : public ARSessionState {
public:
    static constexpr float HandDelaySeconds = 2;

    PauseStateScript* PauseState = nullptr;
    ARViewportScript* Viewport = nullptr;
    ARCameraScript* Camera = nullptr;
    ARObjectPtr Target;
    ARPhotoGallery* Gallery = nullptr;
    ARPhotoGalleryPanelScript* GalleryPanel = nullptr;
    SceneObject* HintHand = nullptr;
    Button* PhotoButton = nullptr;
    Button* PromptButton = nullptr;
    bool TargetLost = false;
    bool InitialPromptRequested = false;

    std::string_view Name() const override { return "ARTutorialTargetIsInFocusState"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;
    void OnTick() override;
    void OnPhotoButton();
    void OnPhotoCaptured(const CapturedPhoto& picture);
    void StopWait();

    // Owned by this state, and null until a wait is made.
    std::unique_ptr<WaitForSecondsCommand> _waitCommand;
    /// From the press until the picture arrives: the guided photo is one photo, and it is not dropped.
    bool _isTakingPhoto = false;
};

// Its exit passes the tutorial: the session then records it as finished, takes one attempt off and
// places the remaining objects.
class ARTutorialSuccessfullSpottingState final : public ARSessionState {
public:
    static constexpr float BubbleSeconds = 2;

    ARLearningProcessorPtr LearningProcessor;
    ARSpeechBubbleScript* SpeechBubble = nullptr;

    std::string_view Name() const override { return "ARTutorialSuccessfullSpottingState"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;

    ExposureRequestPtr _bubbleRequest;
};

} // namespace Brindle::Photo
