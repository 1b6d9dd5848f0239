#pragma once

#include "Engine/Audio/Pcm.h"
#include "Sound/Score.h"

namespace Brindle {

/// Plays a score's parts on the SoundFont, adds its tones and speech, and brings the whole to its loudness. A loop
/// has exactly its length, with what rings past the end folded into its start.
Pcm RenderScore(const Score& score, const VoiceSynthesizer& voices);

/// The speech of a score alone, at the level that it has in the whole, for a game that plays the instruments live.
struct ScoreVoice {
    Pcm Sound;
    /// The gain at which a General MIDI synthesiser sounds as the instruments do in the whole.
    double InstrumentGain = 0.0;
};
ScoreVoice RenderScoreVoice(const Score& score, const VoiceSynthesizer& voices);

} // namespace Brindle
