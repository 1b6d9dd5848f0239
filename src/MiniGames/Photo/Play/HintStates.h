#pragma once

#include "MiniGames/Photo/Learning/ARLearningProcessor.h"
#include "MiniGames/Photo/Play/ARSessionState.h"
#include "MiniGames/Photo/Play/PhotoCommands.h"
#include "MiniGames/Photo/Scene/ARObjects.h"
#include "MiniGames/Photo/Ui/ARSpeechBubbleScript.h"

namespace Brindle {
class Button;
}

namespace Brindle::Photo {

class ARCameraScript;
class ARHintArrowScript;
class ARViewportScript;
class PauseStateScript;

/// "left", "right", "up" or "down": the way to turn to a point given in the camera's space.
std::string_view GetHint(Vec3 localPosition);
/// The arrow's direction for a target: its vertical part fades as the target moves to the side or behind.
Vec3 ArrowDirection(Vec3 localPosition, Vec3 forward, Vec3 towardsTarget);
/// Points the arrow at the target as seen by the camera.
void PointArrow(ARHintArrowScript& arrow, const ARCameraScript& camera, const ARObject& target);

/// After a while without a photo, says which way to turn.
class ARDirectionalHint1State final : public ARSessionState {
public:
    static constexpr float WaitSeconds = 3.5f;
    static constexpr float BubbleSeconds = 3;

    ARLearningProcessorPtr LearningProcessor;
    ARCameraScript* Camera = nullptr;
    ARObjectPtr Target;
    ARViewportScript* Viewport = nullptr;
    ARSpeechBubbleScript* SpeechBubble = nullptr;
    Button* PhotoButton = nullptr;
    Button* PromptButton = nullptr;
    PauseStateScript* PauseState = nullptr;
    bool TargetSpottingAttempted = false;
    bool InitialPromptRequested = false;

    std::string_view Name() const override { return "ARDirectionalHint1State"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;
    void OnWaitCompleted();

    std::unique_ptr<WaitForSecondsCommand> _waitCommand;
    ExposureRequestPtr _bubbleRequest;
};

/// Shows an arrow to the target until the child acts.
class ARDirectionalHint2State final : public ARSessionState {
public:
    static constexpr float BubbleSeconds = 2.5f;

    PauseStateScript* PauseState = nullptr;
    ARLearningProcessorPtr LearningProcessor;
    ARCameraScript* Camera = nullptr;
    ARObjectPtr Target;
    ARViewportScript* Viewport = nullptr;
    ARSpeechBubbleScript* SpeechBubble = nullptr;
    ARHintArrowScript* HintArrow = nullptr;
    Button* PhotoButton = nullptr;
    Button* PromptButton = nullptr;
    float Delay = 5;
    bool FirstRun = false;
    bool TargetSpottingAttempted = false;
    bool InitialPromptRequested = false;

    std::string_view Name() const override { return "ARDirectionalHint2State"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;
    void OnTick() override;
    void OnWaitCompleted();

    std::unique_ptr<WaitForSecondsCommand> _waitCommand;
    ExposureRequestPtr _bubbleRequest;
};

} // namespace Brindle::Photo
