/*
 * Turns a slider into a switch: each value is reduced to on or off, then shown and stored through
 * SetIsOn. The music and sound variants keep no state here but read and write the audio manager,
 * so they need Construct before being enabled.
 */
#include "Hub/Ui/BooleanSliderControllerScript.h"

#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Image.h"
#include "Foundation/Session/IAudioManager.h"

namespace Brindle::Hub {

void BooleanSliderControllerScript::OnEnable() {
    _slider.OnValueChanged.Add(WhileEnabled(), this, &BooleanSliderControllerScript::ProcessValue);
    ProcessValue(IsOn() ? _slider.Maximum() : _slider.Minimum());
}

void BooleanSliderControllerScript::ProcessValue(float value) {
    // On a slider from 0 to 1, letting go at 0.1 means on and snaps to 1.
    const bool isOn = value > _slider.Minimum();
    _backgroundImage.SetSprite(isOn ? _look.EnabledBackground : _look.DisabledBackground);
    _iconImage.SetSprite(isOn ? _look.EnabledIcon : _look.DisabledIcon);
    // Silent, since a notification would call this method again.
    _slider.SetValueWithoutNotify(isOn ? _slider.Maximum() : _slider.Minimum());
    SetIsOn(isOn);
}

bool SetMusicButtonElementsScript::IsOn() const {
    return _audioManager->BackgroundMusicEnabled();
}

void SetMusicButtonElementsScript::SetIsOn(bool isOn) {
    _audioManager->SetBackgroundMusicEnabled(isOn);
}

bool SetSoundEffectButtonElementsScript::IsOn() const {
    return _audioManager->SoundEffectsEnabled();
}

void SetSoundEffectButtonElementsScript::SetIsOn(bool isOn) {
    _audioManager->SetSoundEffectsEnabled(isOn);
}

} // namespace Brindle::Hub
