/*
 * Declares the steps of normal play as separate states that do not refer to each other. Public
 * fields carry the data: the session fills in the inputs before Enter and picks up results such as
 * the target, the spotting result or a flag after the exit. Two small bases share work, one for
 * placing objects on the circle and one for timed feedback bubbles. Raw pointers are borrowed and
 * must stay valid for the whole visit.
 */
#pragma once

#include "MiniGames/Photo/Learning/ARLearningProcessor.h"
#include "MiniGames/Photo/Play/ARSessionState.h"
#include "MiniGames/Photo/Scene/ARObjects.h"
#include "MiniGames/Photo/Ui/ARSpeechBubbleScript.h"

namespace Brindle {
class Button;
}

namespace Brindle::Photo {

class ARCameraScript;
struct CapturedPhoto;
class ARPhotoGallery;
class ARPhotoGalleryPanelScript;
class ARRaycasterScript;

/// Puts objects on the play circle round the camera.
class ARTargetPlacementState : public ARSessionState {
public:
    const ARPhotoSetupConfigScriptableObject* Config = nullptr;
    ARObjectsGroupPtr Objects;

    // Public, so it can run without Enter; the caller must then have set Config and Objects, as
    // the parameter check is skipped.
    virtual void PlaceObjects() = 0;
    /// On the circle at `angle` degrees of yaw, with a fresh random height and distance.
    Vec3 GetCircularPosition(float angle) const;
    /// Also turns the object to face the middle.
    void SetRandomPosition(const ARObject& target, float angle) const;

protected:
    // Covers both pointers for the derived states, so their PlaceObjects can use them unchecked
    // after Enter.
    std::vector<Parameter> RequiredParameters() const override;
};

class ARObjectsPlacementState final : public ARTargetPlacementState {
public:
    // Upper limit on the objects placed; the group's size limits it too. The default 0 places
    // nothing, and the check on entry does not cover it.
    int AvailableObjectsCount = 0;
    // Empty slots left before the first object. With three objects and one space, slots are 90
    // degrees wide and the slot at 0 stays free.
    int ObjectSpacesToSkip = 0;

    std::string_view Name() const override { return "ARObjectsPlacementState"; }
    void PlaceObjects() override;

    /// The angle of the i-th placed object.
    static float SlotAngle(int count, int spacesToSkip, int index, float angularStep);

private:
    void OnEnter() override;
};

class ARContinuationAvailabilityCheckState final : public ARSessionState {
public:
    // The type is written in full because the member has the same name and would otherwise hide it
    // inside the class.
    std::shared_ptr<Brindle::Photo::Attempts> Attempts;
    // Result of the check, valid once the state has exited: true while at least one attempt is
    // left.
    bool ContinuationAvailable = false;

    std::string_view Name() const override { return "ARContinuationAvailabilityCheckState"; }

private:
    std::vector<Parameter> RequiredParameters() const override { return {{"Attempts", Attempts != nullptr}}; }
    void OnEnter() override;
};

class ARTargetChoosementState final : public ARSessionState {
public:
    ARObjectsGroupPtr AvailableObjects;
    // Result: the first of AvailableObjects. An empty group leaves the earlier value, which is
    // null before the first choice.
    ARObjectPtr Target;

    std::string_view Name() const override { return "ARTargetChoosementState"; }

private:
    std::vector<Parameter> RequiredParameters() const override {
        return {{"AvailableObjects", AvailableObjects != nullptr}};
    }
    void OnEnter() override;
};

/// The bubble text of a prompt: the sentence and the highlighted word.
std::string PromptBubbleText(const std::string& sentence, const ARObject& target);

class ARInitialTargetPromptState final : public ARSessionState {
public:
    // Used for the first prompt and for each replay, so pressing the prompt button starts the time
    // afresh.
    static constexpr float BubbleSeconds = 7.5f;

    ARLearningProcessorPtr LearningProcessor;
    ARObjectPtr Target;
    ARSpeechBubbleScript* SpeechBubble = nullptr;
    Button* PhotoButton = nullptr;
    Button* PromptButton = nullptr;
    // Tells the two endings apart: true after the photo button, false after the bubble ran out. It
    // is cleared on each entry.
    bool TargetSpottingAttempted = false;

    std::string_view Name() const override { return "ARInitialTargetPromptState"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;
    void PlayPrompt();
    void OnPromptButton();

    // The bubble now on request, replaced by a replay and emptied on exit. It stays null for a
    // voice-only prompt that is not replayed.
    ExposureRequestPtr _bubbleRequest;
    /// The prompt button answers only after the prompt's voice-over.
    Scope _promptButtonListening{this};
};

class ARTargetSpottingState final : public ARSessionState {
public:
    ARObjectPtr Target;
    ARCameraScript* Camera = nullptr;
    ARRaycasterScript* Raycaster = nullptr;
    ARPhotoGallery* Gallery = nullptr;
    ARPhotoGalleryPanelScript* GalleryPanel = nullptr;
    // Fixed when the state is entered and then copied into the stored photo. A visit that ends
    // before the picture arrives still leaves its value here.
    ARSpottingResult Result = ARSpottingResult::None;
    // What the centre ray met on entry, right or wrong; empty when it met nothing.
    Handle<ARObjectScript> CapturedTransform;

    std::string_view Name() const override { return "ARTargetSpottingState"; }

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnPhotoCaptured(const CapturedPhoto& picture);
};

/// Shows the feedback for its time and exits.
class ARFeedbackState : public ARSessionState {
public:
    // Has to be set before Enter, because the bubble's text is built once on entry and later
    // changes are not shown.
    std::string Feedback;
    ARSpeechBubbleScript* SpeechBubble = nullptr;

protected:
    explicit ARFeedbackState(float seconds) : _seconds(seconds) {}

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;
    void OnExit() override;
    // Lets each kind of feedback finish the text in its own way: "Great" becomes "Great!" after a
    // success but stays "Great" for a wrong target.
    virtual std::string BubbleText() const = 0;

    // Fixed by the derived class: 2 seconds for a success or a miss, 4 for a wrong target.
    float _seconds;
    ExposureRequestPtr _bubbleRequest;
};

class ARSuccessfullSpottingState final : public ARFeedbackState {
public:
    ARSuccessfullSpottingState() : ARFeedbackState(2) {}
    std::string_view Name() const override { return "ARSuccessfullSpottingState"; }

private:
    std::string BubbleText() const override { return Feedback + "!"; }
};

class ARNoTargetSpottingState final : public ARFeedbackState {
public:
    ARNoTargetSpottingState() : ARFeedbackState(2) {}
    std::string_view Name() const override { return "ARNoTargetSpottingState"; }

private:
    std::string BubbleText() const override { return Feedback + "!"; }
};

class ARWrongTargetSpottingState final : public ARFeedbackState {
public:
    ARWrongTargetSpottingState() : ARFeedbackState(4) {}
    std::string_view Name() const override { return "ARWrongTargetSpottingState"; }

private:
    /// The highlighted word carries its own period.
    std::string BubbleText() const override { return Feedback; }
};

} // namespace Brindle::Photo
