#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioGroup.h"

#include <string_view>

namespace Brindle {

/// Plays a clip to its end, whatever becomes of the caller and its scene.
void PlaySound(const AudioClip& clip, float volume = 1.0f, AudioGroup group = AudioGroup::Effects);
/// The same for a content path such as "ui/click". The clip stays loaded for the next time.
void PlaySound(std::string_view path, float volume = 1.0f, AudioGroup group = AudioGroup::Effects);

/// 0 dB, the start value, leaves a group as it is; -80 dB and below is silence.
void SetGroupDecibels(AudioGroup group, float decibels);
float GroupDecibels(AudioGroup group);

} // namespace Brindle
