/*
 * Steers the player towards the target with two timed hints. Both states wait on a reusable
 * command, turn the target's position in camera space into a direction word, and speak and show
 * it. The first ends when its bubble runs out, or without a hint if the target is already visible;
 * the second goes on to update an arrow on each tick until a button ends it. Click and wait
 * listeners belong to the visit, so the exit hooks only stop the wait, the bubble and the arrow.
 */
#include "MiniGames/Photo/Play/HintStates.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "MiniGames/Photo/Scene/ARPause.h"
#include "MiniGames/Photo/Ui/ARFeedbackViews.h"
#include "MiniGames/Photo/View/ARCameraScript.h"
#include "MiniGames/Photo/View/ARViewportScript.h"

namespace Brindle::Photo {

// The larger offset wins and a tie counts as horizontal: (-2, 1) gives "left", (1, -3) gives
// "down", (2, 2) gives "right". A point at x = y = 0 falls through to "left".
std::string_view GetHint(Vec3 localPosition) {
    if (std::abs(localPosition.x) >= std::abs(localPosition.y)) {
        return localPosition.x > 0 ? "right" : "left";
    }
    return localPosition.y > 0 ? "up" : "down";
}

Vec3 ArrowDirection(Vec3 localPosition, Vec3 forward, Vec3 towardsTarget) {
    // The length test keeps a target at the camera's own position from being normalized, which
    // would yield NaN; facing is then 0.
    const float facing = glm::length(towardsTarget) > 0 ? glm::dot(forward, glm::normalize(towardsTarget)) : 0.0f;
    // Facing is the cosine of the angle to the target. At 60 degrees off it is 0.5, so a local y
    // of 2 becomes 1; from 90 degrees on it is clamped to 0 and the arrow has no vertical part.
    return {localPosition.x, localPosition.y * std::clamp(facing, 0.0f, 1.0f), localPosition.z};
}

namespace {

Vec3 InCameraSpace(const ARCameraScript& camera, const ARObject& target) {
    return camera.VantorCamera().Object().InverseTransformPoint(target.Scenenode().Position());
}

} // namespace

void PointArrow(ARHintArrowScript& arrow, const ARCameraScript& camera, const ARObject& target) {
    const Vec3 direction = ArrowDirection(InCameraSpace(camera, target), camera.Forward(),
                                          target.Scenenode().Position() - camera.Position());
    arrow.SetValue(direction.x, direction.y, direction.z);
}

// PauseState is left out of the check: the wait command accepts null and then simply does not
// stretch its time for pauses.
std::vector<ARSessionState::Parameter> ARDirectionalHint1State::RequiredParameters() const {
    return {{"LearningProcessor", LearningProcessor != nullptr},
            {"Camera", Camera != nullptr},
            {"Target", Target != nullptr},
            {"Viewport", Viewport != nullptr},
            {"SpeechBubble", SpeechBubble != nullptr},
            {"PhotoButton", PhotoButton != nullptr},
            {"PromptButton", PromptButton != nullptr}};
}

void ARDirectionalHint1State::OnEnter() {
    PhotoButton->OnClick.Add(Visit(), [this] {
        TargetSpottingAttempted = true;
        Exit();
    });
    PromptButton->OnClick.Add(Visit(), [this] {
        InitialPromptRequested = true;
        Exit();
    });
    if (!_waitCommand) {
        _waitCommand = std::make_unique<WaitForSecondsCommand>(WaitSeconds, PauseState);
    }
    _waitCommand->Seconds = WaitSeconds;
    // The command outlives the visit and keeps its handlers, so this one is tied to the visit;
    // otherwise each new entry would add another.
    _waitCommand->Completed.Add(Visit(), [this](bool) { OnWaitCompleted(); });
    _waitCommand->Execute();
    TargetSpottingAttempted = false;
    InitialPromptRequested = false;
}

void ARDirectionalHint1State::OnWaitCompleted() {
    // A target already in view needs no hint, so the state ends without sound or bubble.
    if (Viewport->IsVisible(Target.get())) {
        Exit();
        return;
    }
    const std::string text = LearningProcessor->PlayHintVOAndBuildString(GetHint(InCameraSpace(*Camera, *Target)));
    _bubbleRequest = SpeechBubble->RequestExposure(text, BubbleSeconds, WhileVisiting([this] { Exit(); }));
}

void ARDirectionalHint1State::OnExit() {
    // Terminate also raises Completed, but Exit has ended the visit by now, so OnWaitCompleted
    // does not run. After a wait that ran out this call does nothing.
    _waitCommand->Terminate(false);
    SpeechBubble->Cancel(std::exchange(_bubbleRequest, nullptr));
}

std::vector<ARSessionState::Parameter> ARDirectionalHint2State::RequiredParameters() const {
    return {{"PauseState", PauseState != nullptr},
            {"LearningProcessor", LearningProcessor != nullptr},
            {"Camera", Camera != nullptr},
            {"Target", Target != nullptr},
            {"Viewport", Viewport != nullptr},
            {"SpeechBubble", SpeechBubble != nullptr},
            {"HintArrow", HintArrow != nullptr},
            {"PhotoButton", PhotoButton != nullptr},
            {"PromptButton", PromptButton != nullptr}};
}

void ARDirectionalHint2State::OnEnter() {
    PhotoButton->OnClick.Add(Visit(), [this] {
        TargetSpottingAttempted = true;
        Exit();
    });
    PromptButton->OnClick.Add(Visit(), [this] {
        InitialPromptRequested = true;
        Exit();
    });
    if (!_waitCommand) {
        _waitCommand = std::make_unique<WaitForSecondsCommand>(Delay, PauseState);
    }
    _waitCommand->Completed.Add(Visit(), [this](bool) { OnWaitCompleted(); });
    // Delay is a plain field that may change between visits, and the command is built only once,
    // so the value is copied in on each entry.
    _waitCommand->Seconds = Delay;
    TargetSpottingAttempted = false;
    InitialPromptRequested = false;
    _waitCommand->Execute();
}

void ARDirectionalHint2State::OnWaitCompleted() {
    if (FirstRun) {
        const std::string text = LearningProcessor->PlayHintVOAndBuildString(GetHint(InCameraSpace(*Camera, *Target)));
        // The empty callback means that the bubble running out does not end this state, unlike in
        // the first hint.
        _bubbleRequest = SpeechBubble->RequestExposure(text, BubbleSeconds, {});
        FirstRun = false;
    }
    // Ticks start only now, so the arrow stays untouched during the delay.
    RegisterForTicks();
}

void ARDirectionalHint2State::OnTick() {
    if (PauseState->BoolValue()) {
        return;
    }
    // Focus only hides the arrow; the state goes on, and the arrow returns once the target leaves
    // focus.
    if (Viewport->IsInFocus(Target.get())) {
        HintArrow->Disable();
    } else {
        HintArrow->Enable();
    }
    PointArrow(*HintArrow, *Camera, *Target);
}

void ARDirectionalHint2State::OnExit() {
    _waitCommand->Terminate(false);
    HintArrow->Disable();
    SpeechBubble->Cancel(std::exchange(_bubbleRequest, nullptr));
}

} // namespace Brindle::Photo
