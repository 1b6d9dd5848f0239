#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class IAudioManager;
class Image;
class Slider;
} // namespace Brindle

namespace Brindle::Hub {

/// A slider that serves as an on/off switch: wherever it is let go above its minimum, it is on, and snaps there.
class BooleanSliderControllerScript : public Component {
public:
    struct Look {
        Sprite EnabledBackground;
        Sprite DisabledBackground;
        Sprite EnabledIcon;
        Sprite DisabledIcon;
    };

    BooleanSliderControllerScript(Slider& slider, Image& background, Image& icon, Look look)
        : _look(std::move(look)), _backgroundImage(background), _iconImage(icon), _slider(slider) {}

    virtual bool IsOn() const { return _isOn; }
    virtual void SetIsOn(bool isOn) { _isOn = isOn; }

    void ProcessValue(float value);

protected:
    void OnEnable() override;

private:
    Look _look;
    Image& _backgroundImage;
    Image& _iconImage;
    Slider& _slider;
    bool _isOn = false;
};

/// The music switch of the settings.
class SetMusicButtonElementsScript final : public BooleanSliderControllerScript {
public:
    using BooleanSliderControllerScript::BooleanSliderControllerScript;
    void Construct(IAudioManager& audioManager) { _audioManager = &audioManager; }

    bool IsOn() const override;
    void SetIsOn(bool isOn) override;

private:
    IAudioManager* _audioManager = nullptr;
};

/// The sound-effects switch of the settings.
class SetSoundEffectButtonElementsScript final : public BooleanSliderControllerScript {
public:
    using BooleanSliderControllerScript::BooleanSliderControllerScript;
    void Construct(IAudioManager& audioManager) { _audioManager = &audioManager; }

    bool IsOn() const override;
    void SetIsOn(bool isOn) override;

private:
    IAudioManager* _audioManager = nullptr;
};

} // namespace Brindle::Hub
