/*
 * Turns the talk button's pointer events into press and release events, and draws the recorded
 * sound as a row of level bars. Samples collect in a buffer until they fill a bar's share of the
 * longest recording, so a full-length recording fills the row. During playback the bars are
 * coloured up to the current position: `SetPlaybackPosition` sets the target and `Update` catches
 * up with it. Showing the indicator clears the bars and both positions.
 */
#include "MiniGameFramework/TalkButton/SpeechInputUIControllerScript.h"

#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"
#include "MiniGameFramework/TalkButton/SpeechInputIndicatorBars.h"

namespace Brindle {

namespace {

constexpr float HiddenScale = 0.5f;
constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1};

} // namespace

SpeechInputUIControllerScript::SpeechInputUIControllerScript(SpeechInputLayout layout) : _layout(layout) {
    Button& button = _layout.WalkieTalkieButton;
    button.OnPointerDown.Add(this, &SpeechInputUIControllerScript::OnWalkieTalkieButtonPointerDown);
    button.OnPointerUp.Add(this, &SpeechInputUIControllerScript::OnWalkieTalkieButtonPointerUp);
    SetInputEnabled(false);
    SetInputBlocked(false);
    _layout.Indicator.Alpha = 0;
    // The indicator starts in the state that hiding leads to, so the first showing has the same
    // animation as later ones.
    _layout.Indicator.Object().SetLocalScale({HiddenScale, 1, 1});
}

void SpeechInputUIControllerScript::Start() {
    const float spacing = _layout.BarRow.Spacing;
    // A row of n bars has n - 1 gaps, so one gap is added to the width before dividing. With a
    // spacing of 10, a row 250 wide holds (250 + 10) / (16 + 10) = 10 bars.
    _maxBars =
        static_cast<int>((_layout.BarRow.Box().Size().x + spacing) / (SpeechInputIndicatorBarScript::Width + spacing));
    _layout.BarPool.Prewarm(_maxBars);
}

void SpeechInputUIControllerScript::SetInputEnabled(bool isEnabled) {
    _isWalkieTalkieEnabled = isEnabled;
    _layout.WalkieTalkieButton.SetInteractable(isEnabled);
}

void SpeechInputUIControllerScript::SetInputBlocked(bool isBlocked) {
    _layout.BlockerPanel.SetActive(isBlocked);
}

void SpeechInputUIControllerScript::SetWalkieTalkieButtonVisuallyPressed(bool isPressed) {
    _layout.WalkieTalkieButton.Background->SetTint(isPressed ? PressedTint : Palette::White);
}

Vec3 SpeechInputUIControllerScript::GetWalkieTalkieButtonPosition() const {
    return _layout.WalkieTalkieButton.Object().Position();
}

Vec3 SpeechInputUIControllerScript::GetWalkieTalkieButtonTopPosition() const {
    return _layout.ButtonTop.Position();
}

void SpeechInputUIControllerScript::OnWalkieTalkieButtonPointerDown() {
    if (_isWalkieTalkieEnabled) {
        _isWalkieTalkieButtonPressed = true;
        AfterWalkieTalkieButtonPointerDown.Invoke();
    }
}

void SpeechInputUIControllerScript::OnWalkieTalkieButtonPointerUp() {
    // The exchange clears the flag as it reads it, so a release is reported only after a reported
    // press, and only once.
    if (_isWalkieTalkieEnabled && std::exchange(_isWalkieTalkieButtonPressed, false)) {
        AfterWalkieTalkieButtonPointerUp.Invoke();
    }
}

void SpeechInputUIControllerScript::ShowSpeechInputIndicator() {
    // The bars are cleared on showing and not on hiding, so they stay in place while the indicator
    // fades out.
    CleanIndicator();
    AnimateIndicator(1, 1);
}

void SpeechInputUIControllerScript::HideSpeechInputIndicator() {
    AnimateIndicator(HiddenScale, 0);
}

void SpeechInputUIControllerScript::AnimateIndicator(float scale, float alpha) {
    // Hiding may begin while the showing animation still runs. Without this, both would pull at
    // the same scale and alpha.
    Tweens::Kill(std::string_view(SpeechInputIndicatorAnimationId));
    Sequence(this)
        .Append(Tweens::ScaleX(_layout.Indicator.Object(), scale, 0.2f))
        .Join(Tweens::Fade(_layout.Indicator, alpha, 0.3f))
        .SetId(SpeechInputIndicatorAnimationId);
}

void SpeechInputUIControllerScript::CleanIndicator() {
    _lastPlaybackPositionIndex = 0;
    _targetPlaybackPositionIndex = 0;
    _samplesBuffer.clear();
    // The exchange leaves `_bars` empty, so no bar that is back in the pool is still counted as
    // shown.
    for (SpeechInputIndicatorBarScript* bar : std::exchange(_bars, {})) {
        _layout.BarPool.ReturnIndicator(*bar);
    }
}

void SpeechInputUIControllerScript::OnRecord(std::span<const float> samples) {
    // The count is zero until `Start` has measured the row, or if the row is too narrow, and it is
    // a divisor below.
    if (_maxBars <= 0) {
        return;
    }
    // With 4 seconds, 32 bars and 16000 samples per second, a bar stands for 4 / 32 * 16000 = 2000
    // samples.
    const auto samplesPerBar = static_cast<ptrdiff_t>(_config->RecordingDuration / static_cast<float>(_maxBars) *
                                                      static_cast<float>(_config->RecordingSampleRate));
    // A step of zero would keep the loop below from ever ending.
    if (samplesPerBar <= 0) {
        return;
    }
    _samplesBuffer.insert(_samplesBuffer.end(), samples.begin(), samples.end());
    auto next = _samplesBuffer.begin();
    // Only full stretches become bars. With 2000 samples per bar, 5000 samples give two bars, and
    // the remaining 1000 wait in the buffer for the next call.
    for (; _samplesBuffer.end() - next >= samplesPerBar; next += samplesPerBar) {
        AddBar(*std::max_element(next, next + samplesPerBar));
    }
    _samplesBuffer.erase(_samplesBuffer.begin(), next);
}

void SpeechInputUIControllerScript::AddBar(float level) {
    // The samples per bar are rounded down, so a long recording can yield more bars than fit. The
    // extra ones are left out.
    if (std::ssize(_bars) >= _maxBars) {
        return;
    }
    SpeechInputIndicatorBarScript& bar = _layout.BarPool.GetIndicator();
    bar.Object().SetParent(_layout.BarRow.Object());
    bar.SetSize(level);
    _bars.push_back(&bar);
}

void SpeechInputUIControllerScript::SetPlaybackPosition(float progress) {
    // Written so that the NaN of an empty recording counts as the start.
    const float share = progress > 0 ? std::min(progress, 1.0f) : 0;
    // With 11 bars, a progress of 0.5 gives index 5 and 1 gives index 10, the last bar. Without
    // bars the result is 0 or -1, which `Update` ignores.
    _targetPlaybackPositionIndex = static_cast<int>(std::floor(share * static_cast<float>(std::ssize(_bars) - 1)));
}

void SpeechInputUIControllerScript::Update() {
    // Colouring only moves forward; a smaller target has no effect until the indicator is cleaned.
    if (_lastPlaybackPositionIndex >= _targetPlaybackPositionIndex) {
        return;
    }
    // Starts at the last index itself and not after it, because after a cleaning index 0 has not
    // been coloured yet. Colouring a bar again changes nothing.
    for (int index = _lastPlaybackPositionIndex; index <= _targetPlaybackPositionIndex; ++index) {
        _bars.at(index)->SetPlaybackCompleted(true);
    }
    _lastPlaybackPositionIndex = _targetPlaybackPositionIndex;
}

SpeechInputUIControllerScript& AddSpeechInput(SceneObject& parent, const Place& button, const Place& strip) {
    SceneObject& root = Ui::AddBox(parent, "SpeechInput").Object();
    CanvasGroup& indicator = Ui::AddGroup(root, "Indicator", strip);
    Ui::AddPlate(indicator, "Rim", Place::Fill(), Palette::Paper, 90);
    Ui::AddPlate(indicator, "Plate", Place::Fill(12), Palette::Night, 78);
    StackLayout& row = Ui::AddRow(indicator, "Bars", Place::Fill({58, 20}), 10);
    // The bars line up from the start of the strip, so the row grows in one direction as the
    // recording goes on.
    row.Horizontal = Alignment::Start;

    Button& talk = Ui::AddIconButton(root, "TalkButton", button, "microphone", Palette::Coral);
    // A click here would be in the recording.
    talk.PressSound.clear();
    // The blocker takes the same place as the button and is created after it. It is separate from
    // the button's enabled state, so blocking does not change how the button looks.
    return root.AddComponent<SpeechInputUIControllerScript>(
        SpeechInputLayout{.WalkieTalkieButton = talk,
                          .ButtonTop = Ui::AddBox(talk, "Top", Place::At({0.5f, 1}, {})).Object(),
                          .BlockerPanel = Ui::AddTouchArea(root, "TalkBlocker", button).Object(),
                          .Indicator = indicator,
                          .BarRow = row,
                          .BarPool = root.CreateChild("BarPool").AddComponent<SpeechInputIndicatorBarPoolScript>()});
}

} // namespace Brindle
