/*
 * Turns one-off play requests into Playback records for the shared AudioSystem and keeps no
 * reference to them, so the caller has nothing to hold or release; a false clip adds no record.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Global.h"

namespace Brindle {

void PlaySound(const AudioClip& clip, float volume, AudioGroup group) {
    if (clip) {
        Global<AudioSystem>().Add(std::make_shared<Playback>(Playback{.Clip = clip, .Group = group, .Volume = volume}));
    }
}

void PlaySound(std::string_view path, float volume, AudioGroup group) {
    PlaySound(Global<AudioSystem>().KeptClip(path), volume, group);
}

void SetGroupDecibels(AudioGroup group, float decibels) {
    Global<AudioSystem>().SetDecibels(group, decibels);
}

float GroupDecibels(AudioGroup group) {
    return Global<AudioSystem>().Decibels(group);
}

} // namespace Brindle
