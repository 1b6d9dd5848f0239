#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Utils/UpdatingValue.h"

#include <string_view>

namespace Brindle {

/// Four relative volumes, from MinimumVolume to 1. Setting one sets its group of the mixer.
class VolumeControllerScript final : public Component {
public:
    static constexpr std::string_view MasterParameter = "Volume_Master";
    static constexpr std::string_view VoiceOversParameter = "Volume_VoiceOvers";
    static constexpr std::string_view SfxParameter = "Volume_SFX";
    static constexpr std::string_view MusicParameter = "Volume_Music";
    static constexpr float MinimumVolume = 0.0001f;

    UpdatingValue<float> MasterVolume;
    UpdatingValue<float> VoiceOversVolume;
    UpdatingValue<float> SfxVolume;
    UpdatingValue<float> MusicVolume;

    /// Reads the volumes from the mixer. Only the first call counts.
    void Initialize();

    /// Both throw std::invalid_argument for an unknown parameter.
    float GetVolumeForGroup(std::string_view groupParamName);
    void SetVolumeForGroup(std::string_view groupParamName, float relativeVolume);

private:
    void OnAttach() override { Initialize(); }
    void Link(UpdatingValue<float>& volume, std::string_view groupParamName);

    bool _initialized = false;
};

} // namespace Brindle
