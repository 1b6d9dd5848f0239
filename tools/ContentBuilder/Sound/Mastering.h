#pragma once

#include "Engine/Assets/Bytes.h"
#include "Engine/Audio/Pcm.h"

namespace Brindle {

/// In LUFS. The steps between them keep a voice clear of all else.
constexpr double VoiceLoudness = -18.0;
constexpr double EffectLoudness = -22.0;
constexpr double MusicLoudness = -30.0;

/// Brings a sound to a loudness in LUFS, as heard from two speakers, or as near as it gets without clipping.
void SetLoudness(Pcm& sound, double loudness);

/// Cuts off the start or the end as far as it lies `decibels` below the peak, but for a faded margin in seconds.
void TrimStart(Pcm& sound, double decibels, double margin);
void TrimEnd(Pcm& sound, double decibels, double margin);

/// An Ogg Vorbis file; `quality` is 0 to 1. The same sound always gives the same bytes.
Bytes EncodeVorbis(const Pcm& sound, float quality);

} // namespace Brindle
