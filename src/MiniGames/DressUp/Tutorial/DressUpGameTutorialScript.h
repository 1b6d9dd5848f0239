#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <vector>

namespace Brindle {
class Button;
class Image;
class UiRect;
class VoiceOverSystemScript;
} // namespace Brindle

namespace Brindle::DressUp {

class DressUpCutOutTextureScript;
class DressUpVoiceOverControllerScript;

namespace DressUpGameTutorialEvents {
inline constexpr char TutorialTaskFinish[] = "tutorial_task_finish";
inline constexpr char TutorialVoiceLineFinish[] = "tutorial_voice_line_finish";
} // namespace DressUpGameTutorialEvents

/// The ring that the tutorial puts round a control, with the dark around it.
class TutorialHighlightAreaScript final : public Component {
public:
    static constexpr char TutorialCircleID[] = "tutorial_circle";

    TutorialHighlightAreaScript(SceneObject& circle, SceneObject& hole, std::vector<Image*> highlightImages)
        : _tutorialCircle(circle), _hole(hole), _highlightImagesList(std::move(highlightImages)) {}

    void HighlightArea(UiRect& target, float seconds, float size, std::function<void()> onComplete);
    void HideHighlightImage(float seconds, std::function<void()> onComplete);
    /// Draws the ring for one frame, all but transparent, at the largest size it takes, so that its picture is ready
    /// in the fine size the ring needs before the ring first moves.
    Task<> WarmUp();

private:
    void Awake() override;
    void LateUpdate() override;

    SceneObject& _tutorialCircle;
    SceneObject& _hole;
    std::vector<Image*> _highlightImagesList;
    Handle<UiRect> _target;
};

/// The tutorial's hands, ring and cut-out overlay. The child taps a tutorial button over the hand and its target,
/// and the current step then works the real control.
class DressUpGameTutorialScript final : public Component {
public:
    static constexpr char TutorialHandID[] = "tutorial_hand";

    struct Parts {
        SceneObject& TutorialObjectsHolder;
        SceneObject& TutorialCircle;
        SceneObject& TutorialHandVertical;
        SceneObject& TutorialHandHorizontal;
        Button& TutorialButtonVertical;
        Button& TutorialButtonHorizontal;
        TutorialHighlightAreaScript& HighlightArea;
        DressUpCutOutTextureScript& CutOut;
    };
    enum class Hand { Vertical, Horizontal };

    explicit DressUpGameTutorialScript(Parts parts) : _parts(parts) {}
    void Construct(VoiceOverSystemScript& voiceOverSystem, DressUpVoiceOverControllerScript& voiceOvers);

    void OnTutorialButtonPressed();
    void StartTutorial();
    void FinishTutorial();
    /// Emits the voice-line event the root phrase's length plus the extra seconds after the call, counting the load.
    Task<> PlayChooseSomethingToWearVoiceClip(float extraSeconds);
    /// Shows the hand after the delay, unless the hand is hidden, shown elsewhere or the tutorial ends first.
    void ShowTutorialHandAfterCertainTime(float seconds, UiRect& target, Hand hand);
    void ShowTutorialHand(UiRect& target, Hand hand);
    void HideTutorialHand(std::function<void()> onComplete);
    void HighlightArea(float seconds, std::function<void()> onComplete, UiRect& target, float size);
    void HideHighlightImage(float seconds, std::function<void()> onComplete);
    void CreateCutOutTexture();
    void CutOutArea(UiRect* target);
    void HighlightCutOutArea(float seconds, std::function<void()> onComplete);
    void HideHighlightCutOutArea(float seconds, std::function<void()> onComplete);

    bool IsHandShown() const { return _handTarget.Get() != nullptr; }
    UiRect* HandTarget() const { return _handTarget.Get(); }
    Button& TutorialButton() const;

    std::string ChooseSomethingToWearClipName = "choose_something_to_wear";

private:
    void Awake() override;
    void LateUpdate() override;
    SceneObject& HandInUse() const;
    void ShowTutorialButtons(bool show);
    /// Runs the callback after the seconds, clamped as the steps expect.
    void After(float seconds, std::function<void()> onComplete);

    Parts _parts;
    VoiceOverSystemScript* _voiceOverSystem = nullptr;
    DressUpVoiceOverControllerScript* _voiceOvers = nullptr;
    bool _verticalTutorialHandIsActive = true;
    Handle<UiRect> _handTarget;
    float _handOffset = 0;
    /// Counts what was last asked of the hand, so that a late show knows it was overtaken.
    int _handRequest = 0;
};

} // namespace Brindle::DressUp
