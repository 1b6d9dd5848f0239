#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Place.h"

#include <span>

namespace Brindle {

class Button;
class CanvasGroup;
class SpeechInputIndicatorBarPoolScript;
class SpeechInputIndicatorBarScript;
class StackLayout;
struct SpeechRecognitionConfigScriptableObject;

struct SpeechInputLayout {
    Button& WalkieTalkieButton;
    SceneObject& ButtonTop;
    SceneObject& BlockerPanel;
    CanvasGroup& Indicator;
    StackLayout& BarRow;
    SpeechInputIndicatorBarPoolScript& BarPool;
};

/// The talk button, and the strip of level bars that grows while the child speaks and turns green during the playback.
/// It only reports presses; the game decides when a recording starts and stops.
class SpeechInputUIControllerScript final : public Component {
public:
    static constexpr char SpeechInputIndicatorAnimationId[] = "speech_input_indicator_animation";
    /// The sizes that the two parts are made for. This strip holds 40 bars.
    static constexpr Vec2 ButtonSize{340, 340};
    static constexpr Vec2 StripSize{1150, 360};

    explicit SpeechInputUIControllerScript(SpeechInputLayout layout);
    void Construct(const SpeechRecognitionConfigScriptableObject& config) { _config = &config; }

    bool IsWalkieTalkieEnabled() const { return _isWalkieTalkieEnabled; }
    void SetInputEnabled(bool isEnabled);
    void Reset() { SetInputEnabled(true); }
    /// Covers the button without changing its look.
    void SetInputBlocked(bool isBlocked);
    void SetWalkieTalkieButtonVisuallyPressed(bool isPressed);

    /// In world space.
    Vec3 GetWalkieTalkieButtonPosition() const;
    Vec3 GetWalkieTalkieButtonTopPosition() const;

    /// Clears the bars of the last recording.
    void ShowSpeechInputIndicator();
    void HideSpeechInputIndicator();
    void OnRecord(std::span<const float> samples);
    /// From 0 to 1.
    void SetPlaybackPosition(float progress);
    int SpeechInputMaxBars() const { return _maxBars; }

    void OnWalkieTalkieButtonPointerDown();
    void OnWalkieTalkieButtonPointerUp();

    Event<> AfterWalkieTalkieButtonPointerDown;
    Event<> AfterWalkieTalkieButtonPointerUp;

private:
    void Start() override;
    void Update() override;
    void AnimateIndicator(float scale, float alpha);
    void CleanIndicator();
    void AddBar(float level);

    SpeechInputLayout _layout;
    const SpeechRecognitionConfigScriptableObject* _config = nullptr;
    std::vector<SpeechInputIndicatorBarScript*> _bars;
    std::vector<float> _samplesBuffer;
    int _maxBars = 0;
    int _lastPlaybackPositionIndex = 0;
    int _targetPlaybackPositionIndex = 0;
    bool _isWalkieTalkieEnabled = false;
    bool _isWalkieTalkieButtonPressed = false;
};

/// Adds both parts to a parent on a canvas. The button, "TalkButton", starts disabled and the strip hidden.
SpeechInputUIControllerScript& AddSpeechInput(SceneObject& parent, const Place& button, const Place& strip);

} // namespace Brindle
