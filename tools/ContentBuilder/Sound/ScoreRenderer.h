#pragma once

#include "Engine/Audio/Pcm.h"
#include "Sound/Score.h"

namespace Brindle {

/// Plays a score's parts on the SoundFont, adds its tones and speech, and brings the whole to its loudness. A loop
/// has exactly its length, with what rings past the end folded into its start.
Pcm RenderScore(const Score& score, const VoiceSynthesizer& voices);

} // namespace Brindle
