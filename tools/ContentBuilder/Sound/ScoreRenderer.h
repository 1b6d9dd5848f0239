#pragma once

#include "Engine/Audio/Pcm.h"
#include "Sound/Score.h"

namespace Brindle {

/// Plays a score's parts on the SoundFont, adds its tones and speech, and brings the whole to its loudness. A loop
/// has exactly its length, with what rings past the end folded into its start.
Pcm RenderScore(const Score& score, const VoiceSynthesizer& voices);

/// What the whole is mixed from, before its loudness is set: the parts and tones, and the speech above them.
struct ScoreLayers {
    Pcm Music;
    Pcm Words;
};
ScoreLayers RenderScoreLayers(const Score& score, const VoiceSynthesizer& voices);

} // namespace Brindle
