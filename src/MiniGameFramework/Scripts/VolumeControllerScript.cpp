/*
 * Keeps four volume values in step with the mixer, converting between relative volumes and
 * decibels. Initialize reads each group's level into its value and then listens, so that later
 * changes to the value reach the group.
 */
#include "MiniGameFramework/Scripts/VolumeControllerScript.h"

#include "Engine/Audio/Audio.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {
namespace {

// A factor of ten in amplitude is 20 dB, so a volume of 1 is 0 dB and 0.1 is -20 dB.
constexpr float DecibelsPerDecade = 20;

constexpr std::pair<std::string_view, AudioGroup> Groups[] = {
    {VolumeControllerScript::MasterParameter, AudioGroup::Master},
    {VolumeControllerScript::VoiceOversParameter, AudioGroup::Voice},
    {VolumeControllerScript::SfxParameter, AudioGroup::Effects},
    {VolumeControllerScript::MusicParameter, AudioGroup::Music},
};

AudioGroup GroupOf(std::string_view groupParamName) {
    for (const auto& [name, group] : Groups) {
        if (name == groupParamName) {
            return group;
        }
    }
    throw std::invalid_argument(fmt::format("The mixer has no parameter \"{}\"", groupParamName));
}

} // namespace

void VolumeControllerScript::Initialize() {
    if (std::exchange(_initialized, true)) {
        return;
    }
    Link(MasterVolume, MasterParameter);
    Link(VoiceOversVolume, VoiceOversParameter);
    Link(SfxVolume, SfxParameter);
    Link(MusicVolume, MusicParameter);
}

void VolumeControllerScript::Link(UpdatingValue<float>& volume, std::string_view groupParamName) {
    // Set before the listener is added, so the level just read is not written back to the mixer.
    volume.SetValue(GetVolumeForGroup(groupParamName));
    // The listener keeps a view of the name and a reference to the volume. Both must outlive it,
    // as the class's constants and members do.
    volume.OnValueChange.Add(this,
                             [this, &volume, groupParamName] { SetVolumeForGroup(groupParamName, volume.Value()); });
}

float VolumeControllerScript::GetVolumeForGroup(std::string_view groupParamName) {
    return std::pow(10.0f, GroupDecibels(GroupOf(groupParamName)) / DecibelsPerDecade);
}

void VolumeControllerScript::SetVolumeForGroup(std::string_view groupParamName, float relativeVolume) {
    if (relativeVolume > 1) {
        CDebug::LogWarning("Volume value {} is larger than max value 1. Setting 1", relativeVolume);
    } else if (relativeVolume < 0) {
        CDebug::LogWarning("Volume value {} is negative. Setting {}", relativeVolume, MinimumVolume);
    }
    // Zero has no finite logarithm, so it is raised to 0.0001, which is -80 dB, without a warning.
    // A volume of 0.5 gives about -6 dB.
    const float volume = std::clamp(relativeVolume, MinimumVolume, 1.0f);
    SetGroupDecibels(GroupOf(groupParamName), DecibelsPerDecade * std::log10(volume));
}

} // namespace Brindle
