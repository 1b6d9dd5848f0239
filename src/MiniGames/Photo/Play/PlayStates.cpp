/*
 * Implements the steps of normal play: placing objects on a circle, checking for attempts left,
 * choosing a target, prompting for it, taking the photo and showing feedback. Each step reads its
 * public fields on entry, writes its results to others and calls Exit, whose event lets the
 * session read them. The placing, checking and choosing steps finish inside OnEnter, while the
 * rest wait for a button, a bubble or a picture. Callbacks are bound to the visit, so late ones do
 * nothing.
 */
#include "MiniGames/Photo/Play/PlayStates.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Utils/ListUtils.h"
#include "MiniGames/Photo/Learning/LearningDataGroups.h"
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"
#include "MiniGames/Photo/View/ARCameraScript.h"
#include "MiniGames/Photo/View/ARRaycasterScript.h"

#include <numeric>

namespace Brindle::Photo {

std::vector<ARSessionState::Parameter> ARTargetPlacementState::RequiredParameters() const {
    return {{"Config", Config != nullptr}, {"Objects", Objects != nullptr}};
}

Vec3 ARTargetPlacementState::GetCircularPosition(float angle) const {
    // The point starts on the z axis and is then turned about the y axis. With a radius of 2 and
    // no deviation, 90 degrees gives (2, 0, 0).
    const Vec3 onCircle(0, Config->Deviation.RandomY(), Config->PlayRadius + Config->Deviation.RandomZ());
    return glm::angleAxis(glm::radians(angle), Vec3(0, 1, 0)) * onCircle;
}

void ARTargetPlacementState::SetRandomPosition(const ARObject& target, float angle) const {
    const Vec3 position = GetCircularPosition(angle);
    target.Scenenode().SetPosition(position);
    // The circle is centred on the origin, so the negated position points from the object to the
    // middle, height included.
    target.Scenenode().SetRotation(LookRotation(-position, {0, 1, 0}));
}

float ARObjectsPlacementState::SlotAngle(int count, int spacesToSkip, int index, float angularStep) {
    // Skipped spaces take slots of their own, all at the start of the circle. With count 5, one
    // skipped space and angularStep 0, a slot is 60 degrees and the objects stand at 60, 120, 180,
    // 240 and 300. An angularStep of 0.5 moves them all on by half a slot, 30 degrees. The sum of
    // count and spacesToSkip must not be zero.
    const float slot = 360.0f / static_cast<float>(count + spacesToSkip);
    return slot * static_cast<float>(spacesToSkip + index) + slot * angularStep;
}

void ARObjectsPlacementState::OnEnter() {
    PlaceObjects();
    Exit();
}

void ARObjectsPlacementState::PlaceObjects() {
    // Only the first count objects of the group are used. The shuffle decides which of them gets
    // which slot, not which are chosen, and later objects are left as they are.
    const int count = std::min(AvailableObjectsCount, Objects->Count());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    order = ListUtils::Shuffle(std::move(order));
    for (int index = 0; index < count; ++index) {
        const ARObject& object = *(*Objects)[order[index]];
        SetRandomPosition(object, SlotAngle(count, ObjectSpacesToSkip, index, Config->Deviation.angularStep));
        object.Scenenode().SetActive(true);
    }
}

void ARContinuationAvailabilityCheckState::OnEnter() {
    // Stored before Exit, since the exit event is raised inside that call and its handler may read
    // the result.
    ContinuationAvailable = Attempts->Left() > 0;
    Exit();
}

void ARTargetChoosementState::OnEnter() {
    // With no object left the session has gone to the completion already, so this keeps the last target.
    if (AvailableObjects->Count() > 0) {
        Target = (*AvailableObjects)[0];
    }
    Exit();
}

std::string PromptBubbleText(const std::string& sentence, const ARObject& target) {
    return sentence + " " + HighlightStart + target.LanguageNode()->BuildString() + HighlightEnd + "!";
}

std::vector<ARSessionState::Parameter> ARInitialTargetPromptState::RequiredParameters() const {
    return {{"LearningProcessor", LearningProcessor != nullptr},
            {"Target", Target != nullptr},
            {"SpeechBubble", SpeechBubble != nullptr},
            {"PhotoButton", PhotoButton != nullptr},
            {"PromptButton", PromptButton != nullptr}};
}

void ARInitialTargetPromptState::OnEnter() {
    TargetSpottingAttempted = false;
    // The button starts listening only when the processor runs this callback. WhileVisiting
    // matters because the listening scope is separate from the visit: a callback after the exit
    // would otherwise attach a listener to a closed state.
    const std::string sentence = LearningProcessor->PlayPhotoPromptVOAndBuildString(*Target, WhileVisiting([this] {
        PromptButton->OnClick.Add(_promptButtonListening, [this] { OnPromptButton(); });
    }));
    const std::string text = PromptBubbleText(sentence, *Target);
    const auto ranOut = WhileVisiting([this] { Exit(); });
    switch (Target->PromptType()) {
    case LanguageNodePromptType::TextVoiceOver:
        _bubbleRequest = SpeechBubble->RequestExposure(text, BubbleSeconds, ranOut);
        break;
    case LanguageNodePromptType::ImageTextVoiceOver:
    case LanguageNodePromptType::FadeImageTextVoiceOver:
        _bubbleRequest = SpeechBubble->RequestExposure(
            text, Target->Avatar(), BubbleSeconds,
            Target->PromptType() == LanguageNodePromptType::FadeImageTextVoiceOver, ranOut);
        break;
    // With voice only there is no bubble and so no time limit; the visit then lasts until the
    // photo button is pressed or a replay's bubble runs out.
    case LanguageNodePromptType::VoiceOver: break;
    }
    PhotoButton->OnClick.Add(Visit(), [this] {
        TargetSpottingAttempted = true;
        Exit();
    });
    Target->EmitLanguageNodeTextOutputImpression(LearningDataGroups::Objects);
}

void ARInitialTargetPromptState::OnPromptButton() {
    // Further presses are ignored until the replayed voice-over calls back.
    _promptButtonListening.Reset();
    // The old bubble's callback belongs to this same visit, so WhileVisiting would let it through
    // and end the replay early; hence the cancel.
    SpeechBubble->Cancel(_bubbleRequest);
    const std::string sentence = LearningProcessor->PlayPhotoPromptVOAndBuildString(*Target, WhileVisiting([this] {
        PromptButton->OnClick.Add(_promptButtonListening, [this] { OnPromptButton(); });
    }));
    // A replay shows text without a picture whatever the prompt type, so even a voice-only target
    // gets a bubble here.
    _bubbleRequest = SpeechBubble->RequestExposure(PromptBubbleText(sentence, *Target), BubbleSeconds,
                                                   WhileVisiting([this] { Exit(); }));
}

void ARInitialTargetPromptState::OnExit() {
    SpeechBubble->Cancel(std::exchange(_bubbleRequest, nullptr));
    // This scope does not end with the visit, so it has to be reset by hand.
    _promptButtonListening.Reset();
}

std::vector<ARSessionState::Parameter> ARTargetSpottingState::RequiredParameters() const {
    return {{"Target", Target != nullptr},
            {"Camera", Camera != nullptr},
            {"Raycaster", Raycaster != nullptr},
            {"Gallery", Gallery != nullptr},
            {"GalleryPanel", GalleryPanel != nullptr}};
}

void ARTargetSpottingState::OnEnter() {
    Result = ARSpottingResult::None;
    ARObjectScript* hit = Raycaster->CastCentreRay();
    CapturedTransform = hit;
    // Decided at the press, not when the picture arrives.
    Result = !hit                       ? ARSpottingResult::NoTarget
             : hit == &Target->Script() ? ARSpottingResult::Success
                                        : ARSpottingResult::WrongTarget;
    // Added before Capture so that the picture finds its listener however soon it arrives. If the
    // state exits first, the listener goes with the visit and no photo is stored.
    Camera->OnPhotoCaptured.Add(Visit(), [this](const CapturedPhoto& picture) { OnPhotoCaptured(picture); });
    Camera->Capture();
}

void ARTargetSpottingState::OnPhotoCaptured(const CapturedPhoto& picture) {
    auto photo = std::make_shared<ARPhoto>(ARPhoto{picture.Full, Result, {}, picture.Thumbnail});
    Gallery->Add(photo);
    GalleryPanel->Add(*photo);
    // Exit comes last so that the session's handler finds the photo in both the gallery and the
    // panel.
    Exit();
}

std::vector<ARSessionState::Parameter> ARFeedbackState::RequiredParameters() const {
    // An empty text is still shown for its time, so that the game goes on.
    return {{"SpeechBubble", SpeechBubble != nullptr}};
}

void ARFeedbackState::OnEnter() {
    // The bubble is also the timer: its running out is what ends the state.
    _bubbleRequest = SpeechBubble->RequestExposure(BubbleText(), _seconds, WhileVisiting([this] { Exit(); }));
}

void ARFeedbackState::OnExit() {
    SpeechBubble->Cancel(std::exchange(_bubbleRequest, nullptr));
}

} // namespace Brindle::Photo
