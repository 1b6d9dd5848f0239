/*
 * Keeps one row's toggles, sliders and titles in step. The sliders hold the counts that a launch
 * reads, while two fields remember the user's own counts as long as the defaults are on. Turning
 * the defaults on stores the slider values, shows the default ones and locks the sliders; turning
 * them off restores what was stored. The slider handlers rewrite the titles.
 */
#include "MiniGames/Garden/Development/LaunchWordItemScript.h"

#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Label.h"

#include <fmt/format.h>

namespace Brindle::Garden {

void LaunchWordItemScript::Awake() {
    _parts.DefaultConfigToggle.OnValueChanged.Add(this, &LaunchWordItemScript::OnDefaultConfigToggleValueChanged);
    _parts.PracticesSlider.OnValueChanged.Add(this, &LaunchWordItemScript::OnPracticesSliderValueChanged);
    _parts.LearningPracticesSlider.OnValueChanged.Add(this,
                                                      &LaunchWordItemScript::OnLearningPracticesSliderValueChanged);
    // The titles show the values from the start, not only after the first change.
    OnPracticesSliderValueChanged(_parts.PracticesSlider.Value());
    OnLearningPracticesSliderValueChanged(_parts.LearningPracticesSlider.Value());
}

bool LaunchWordItemScript::IsSelected() const {
    return _parts.SelectedToggle.IsOn();
}

bool LaunchWordItemScript::IsUseDefaultPracticesAmount() const {
    return _parts.DefaultConfigToggle.IsOn();
}

int LaunchWordItemScript::GetLearningPracticesAmount() const {
    // Reads the slider and not the remembered field, so it gives the default count while the
    // defaults are on.
    return static_cast<int>(_parts.LearningPracticesSlider.Value());
}

int LaunchWordItemScript::GetPracticesAmount() const {
    return static_cast<int>(_parts.PracticesSlider.Value());
}

void LaunchWordItemScript::SetWordNameText(const std::string& text) {
    _parts.WordNameText.SetText(text);
}

void LaunchWordItemScript::SetLearningPracticesAmount(int amount) {
    // The field is written along with the slider, so a later switch away from the defaults has
    // this amount to restore.
    _learningPracticesAmount = amount;
    _parts.LearningPracticesSlider.SetValue(static_cast<float>(amount));
}

void LaunchWordItemScript::SetPracticesAmount(int amount) {
    _practicesAmount = amount;
    _parts.PracticesSlider.SetValue(static_cast<float>(amount));
}

void LaunchWordItemScript::SetDefaultConfigToggle(bool isOn) {
    // Moves the mark without running the handler, so the sliders and their lock stay as they are;
    // ResetToDefault calls the handler itself.
    _parts.DefaultConfigToggle.SetIsOnWithoutNotify(isOn);
}

void LaunchWordItemScript::ResetToDefault() {
    // The sliders take the defaults first because the handler below stores whatever they show.
    // After a reset from 2 and 5 with defaults 1 and 3, it stores 1 and 3, and turning the
    // defaults off does not bring 2 and 5 back.
    SetLearningPracticesAmount(_defaultLearningPracticesAmount);
    SetPracticesAmount(_defaultPracticesAmount);
    SetDefaultConfigToggle(true);
    OnDefaultConfigToggleValueChanged(true);
}

void LaunchWordItemScript::OnDefaultConfigToggleValueChanged(bool isOn) {
    if (isOn) {
        // Storing must precede the two SetValue calls, which overwrite the sliders. With 2 and 5
        // set by hand and defaults 1 and 3, the row stores 2 and 5, shows 1 and 3, and returns to
        // 2 and 5 when switched off. A second call with true would store 1 and 3 instead.
        _learningPracticesAmount = GetLearningPracticesAmount();
        _practicesAmount = GetPracticesAmount();
        _parts.LearningPracticesSlider.SetValue(static_cast<float>(_defaultLearningPracticesAmount));
        _parts.PracticesSlider.SetValue(static_cast<float>(_defaultPracticesAmount));
    } else {
        _parts.LearningPracticesSlider.SetValue(static_cast<float>(_learningPracticesAmount));
        _parts.PracticesSlider.SetValue(static_cast<float>(_practicesAmount));
    }
    // The sliders are locked while the defaults are on, so what they show stays equal to the
    // defaults.
    _parts.LearningPracticesSlider.SetInteractable(!isOn);
    _parts.PracticesSlider.SetInteractable(!isOn);
}

void LaunchWordItemScript::OnPracticesSliderValueChanged(float value) {
    // The cast drops the decimals from the text: 3.0 gives "Practices(3)".
    _parts.PracticesTitleText.SetText(fmt::format(PracticesTextFormat, static_cast<int>(value)));
}

void LaunchWordItemScript::OnLearningPracticesSliderValueChanged(float value) {
    _parts.LearningPracticesTitleText.SetText(fmt::format(LearningPracticesTextFormat, static_cast<int>(value)));
}

} // namespace Brindle::Garden
