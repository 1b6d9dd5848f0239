/*
 * Runs the guided round: one object is placed, the player is prompted for it, led to it by an
 * arrow, and shown where to press once it is in focus. The states that follow the target poll the
 * viewport on ticks, skip their work while paused, and report through flags whether the target was
 * lost or the prompt asked for again. Prompt and praise end with their bubbles instead. As in
 * normal play, listeners belong to the visit, and only the separate prompt button scope needs its
 * own reset.
 */
#include "MiniGames/Photo/Play/TutorialStates.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "MiniGames/Photo/Learning/LearningDataGroups.h"
#include "MiniGames/Photo/Play/HintStates.h"
#include "MiniGames/Photo/Scene/ARPause.h"
#include "MiniGames/Photo/Ui/ARFeedbackViews.h"
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"
#include "MiniGames/Photo/View/ARCameraScript.h"
#include "MiniGames/Photo/View/ARViewportScript.h"

namespace Brindle::Photo {

void ARTutorialObjectsPlacementState::OnEnter() {
    PlaceObjects();
    Exit();
}

void ARTutorialObjectsPlacementState::PlaceObjects() {
    // The group must hold at least one object; the parameter check looks only at the pointer. The
    // choice is stored in Target as this state's result.
    Target = (*Objects)[0];
    // The object gets the angle of slot 0 moved on by a fraction of a slot: an angularStep of 0.5
    // means half of SlotDegrees.
    SetRandomPosition(*Target, Config->Deviation.angularStep * SlotDegrees);
    Target->Scenenode().SetActive(true);
}

std::vector<ARSessionState::Parameter> ARTutorialInitialTargetPromptState::RequiredParameters() const {
    return {{"LearningProcessor", LearningProcessor != nullptr},
            {"Target", Target != nullptr},
            {"SpeechBubble", SpeechBubble != nullptr},
            {"PhotoButton", PhotoButton != nullptr},
            {"PromptButton", PromptButton != nullptr}};
}

// Builds the callback that opens the prompt button once the voice-over is done. It is shared by
// the first prompt and the replays, and does nothing if the visit has ended meanwhile.
std::function<void()> ARTutorialInitialTargetPromptState::ListenToPromptButton() {
    return WhileVisiting([this] { PromptButton->OnClick.Add(_promptButtonListening, [this] { OnPromptButton(); }); });
}

void ARTutorialInitialTargetPromptState::OnEnter() {
    TargetSpottingAttempted = false;
    _promptText = LearningProcessor->PlayPhotoPromptVOAndBuildString(*Target, ListenToPromptButton());
    // The tutorial always shows the picture, whatever the child knows.
    _bubbleRequest = SpeechBubble->RequestExposure(
        PromptBubbleText(_promptText, *Target), Target->Avatar(), BubbleSeconds,
        Target->PromptType() == LanguageNodePromptType::FadeImageTextVoiceOver, WhileVisiting([this] { Exit(); }));
    PhotoButton->OnClick.Add(Visit(), [this] {
        TargetSpottingAttempted = true;
        Exit();
    });
    Target->EmitLanguageNodeTextOutputImpression(LearningDataGroups::Objects);
}

void ARTutorialInitialTargetPromptState::OnPromptButton() {
    // Closed first, so that presses during the replay do not start another; ListenToPromptButton
    // opens it again.
    _promptButtonListening.Reset();
    // The earlier bubble would otherwise still be able to end this same visit when its time runs
    // out.
    SpeechBubble->Cancel(_bubbleRequest);
    _promptText = LearningProcessor->PlayPhotoPromptVOAndBuildString(*Target, ListenToPromptButton());
    // The replay shows text only and has its own duration.
    _bubbleRequest = SpeechBubble->RequestExposure(PromptBubbleText(_promptText, *Target), ReplayBubbleSeconds,
                                                   WhileVisiting([this] { Exit(); }));
}

void ARTutorialInitialTargetPromptState::OnExit() {
    SpeechBubble->Cancel(std::exchange(_bubbleRequest, nullptr));
    _promptButtonListening.Reset();
}

std::vector<ARSessionState::Parameter> ARTutorialTargetIsVisibleState::RequiredParameters() const {
    return {{"PauseState", PauseState != nullptr},
            {"Viewport", Viewport != nullptr},
            {"Target", Target != nullptr},
            {"PromptButton", PromptButton != nullptr}};
}

void ARTutorialTargetIsVisibleState::OnEnter() {
    RegisterForTicks();
    // This exit leaves TargetLost as it was, so TargetLost describes the present visit only when
    // InitialPromptRequested is false.
    PromptButton->OnClick.Add(Visit(), [this] {
        InitialPromptRequested = true;
        Exit();
    });
    InitialPromptRequested = false;
}

void ARTutorialTargetIsVisibleState::OnTick() {
    if (PauseState->BoolValue()) {
        return;
    }
    // There are three cases: out of view ends the state as lost, in frame ends it as found, and
    // visible but not yet in frame keeps it waiting for the next tick.
    if (!Viewport->IsVisible(Target.get())) {
        TargetLost = true;
        Exit();
    } else if (Viewport->IsInFrame(Target.get())) {
        TargetLost = false;
        Exit();
    }
}

std::vector<ARSessionState::Parameter> ARTutorialDirectionalHintState::RequiredParameters() const {
    return {{"PauseState", PauseState != nullptr}, {"Camera", Camera != nullptr},
            {"Target", Target != nullptr},         {"Viewport", Viewport != nullptr},
            {"HintArrow", HintArrow != nullptr},   {"PromptButton", PromptButton != nullptr}};
}

void ARTutorialDirectionalHintState::OnEnter() {
    RegisterForTicks();
    PromptButton->OnClick.Add(Visit(), [this] {
        InitialPromptRequested = true;
        Exit();
    });
    InitialPromptRequested = false;
    HintArrow->Enable();
    // Pointed at once, so that the arrow does not show its last direction until the first tick, or
    // for as long as the game is paused.
    PointArrow(*HintArrow, *Camera, *Target);
}

void ARTutorialDirectionalHintState::OnTick() {
    if (PauseState->BoolValue()) {
        return;
    }
    // Visible is enough to end the hint; the target need not be in frame or in focus yet.
    if (Viewport->IsVisible(Target.get())) {
        Exit();
        return;
    }
    PointArrow(*HintArrow, *Camera, *Target);
}

void ARTutorialDirectionalHintState::OnExit() {
    // Placed in the exit hook so that the arrow goes away on both endings, the target coming into
    // view and the prompt button.
    HintArrow->Disable();
}

std::vector<ARSessionState::Parameter> ARTutorialTargetIsInFocusState::RequiredParameters() const {
    return {{"PauseState", PauseState != nullptr},
            {"Viewport", Viewport != nullptr},
            {"Camera", Camera != nullptr},
            {"Target", Target != nullptr},
            {"Gallery", Gallery != nullptr},
            {"GalleryPanel", GalleryPanel != nullptr},
            {"HintHand", HintHand != nullptr},
            {"PhotoButton", PhotoButton != nullptr},
            {"PromptButton", PromptButton != nullptr}};
}

void ARTutorialTargetIsInFocusState::OnEnter() {
    TargetLost = false;
    InitialPromptRequested = false;
    // Cleared on entry, or the photo button would stay dead on a second visit after a photo had
    // been taken.
    _isTakingPhoto = false;
    PhotoButton->OnClick.Add(Visit(), [this] { OnPhotoButton(); });
    PromptButton->OnClick.Add(Visit(), [this] {
        // The shutter has been heard, so the photo it took stands.
        if (_isTakingPhoto) {
            return;
        }
        InitialPromptRequested = true;
        Exit();
    });
    RegisterForTicks();
    if (!_waitCommand) {
        _waitCommand = std::make_unique<WaitForSecondsCommand>(HandDelaySeconds, PauseState);
    }
    _waitCommand->Completed.Add(Visit(), [this](bool success) {
        // StopWait can end the command while the visit is still open, and Completed then arrives
        // with false. Without this test, losing the target or pressing the photo button would
        // bring the hand up.
        if (success) {
            HintHand->SetActive(true);
        }
    });
    _waitCommand->Execute();
}

void ARTutorialTargetIsInFocusState::OnTick() {
    if (PauseState->BoolValue()) {
        return;
    }
    // Focus is what this state requires; a target that is still visible but out of focus counts as
    // lost.
    if (!Viewport->IsInFocus(Target.get())) {
        TargetLost = true;
        StopWait();
        Exit();
    }
}

// May be called repeatedly, as happens when OnExit follows a tick or a press: an ended command
// ignores Terminate, and the hand is just hidden again.
void ARTutorialTargetIsInFocusState::StopWait() {
    _waitCommand->Terminate(false);
    HintHand->SetActive(false);
}

void ARTutorialTargetIsInFocusState::OnPhotoButton() {
    // The exchange returns the old value: the first press gets false and goes on, later ones get
    // true and stop here, so one visit takes one photo.
    if (std::exchange(_isTakingPhoto, true)) {
        return;
    }
    StopWait();
    // From here on, moving the camera away must not end the visit as lost before the picture
    // arrives.
    UnregisterTicks();
    // The guided photo counts whatever the centre ray meets.
    Camera->OnPhotoCaptured.Add(Visit(), [this](const CapturedPhoto& picture) { OnPhotoCaptured(picture); });
    Camera->Capture();
}

void ARTutorialTargetIsInFocusState::OnPhotoCaptured(const CapturedPhoto& picture) {
    auto photo = std::make_shared<ARPhoto>(ARPhoto{picture.Full, ARSpottingResult::Success, {}, picture.Thumbnail});
    Gallery->Add(photo);
    GalleryPanel->Add(*photo);
    // Set along with the stored photo before Exit, so the handler sees a finished step rather than
    // a lost target.
    TargetLost = false;
    Exit();
}

void ARTutorialTargetIsInFocusState::OnExit() {
    StopWait();
}

std::vector<ARSessionState::Parameter> ARTutorialSuccessfullSpottingState::RequiredParameters() const {
    return {{"LearningProcessor", LearningProcessor != nullptr}, {"SpeechBubble", SpeechBubble != nullptr}};
}

void ARTutorialSuccessfullSpottingState::OnEnter() {
    const std::string text = LearningProcessor->PlayPositiveFeedbackVOAndBuildString();
    // The praise lasts as long as its bubble, whose running out is the way on from here.
    _bubbleRequest = SpeechBubble->RequestExposure(text, BubbleSeconds, WhileVisiting([this] { Exit(); }));
}

void ARTutorialSuccessfullSpottingState::OnExit() {
    SpeechBubble->Cancel(std::exchange(_bubbleRequest, nullptr));
}

} // namespace Brindle::Photo
