#pragma once

#include "Sound/VoiceSynthesizer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// All times of a score are in seconds.
struct ScoreNote {
    double Start = 0.0;
    double Length = 0.0;
    int Key = 60;
    int Velocity = 90;
    /// The semitones by which the note slides over its length.
    int Glide = 0;
};

struct ScoreLyric {
    double Start = 0.0;
    std::string Text;
};

/// One instrument and all that it plays.
struct ScorePart {
    std::string Name;
    bool IsDrums = false;
    /// The General MIDI program, from 0.
    int Program = 0;
    int Volume = 100;
    /// -100 (left) to 100 (right).
    int Pan = 0;
    /// The share of its written length for which a note is held.
    double Gate = 0.95;
    std::vector<ScoreNote> Notes;
    std::vector<ScoreLyric> Lyrics;
    double End = 0.0;
};

enum class ToneKind { Noise, Sweep, Pop, Hum };

/// A synthesised sound that no instrument makes.
struct ScoreTone {
    ToneKind Kind = ToneKind::Sweep;
    double Start = 0.0;
    double Length = 0.0;
    double FromHertz = 0.0;
    double ToHertz = 0.0;
    double Gain = 1.0;
    /// The share of the length over which the tone swells.
    double Attack = 0.0;
};

struct ScoreSpeech {
    double Start = 0.0;
    SpokenLine Line;
    double Gain = 1.0;
};

/// One piece of music or one effect. content/README.md describes the text form.
struct Score {
    std::string Name;
    std::string Title;
    std::string Copyright;
    double Tempo = 120.0;
    int BeatsPerBar = 4;
    /// In LUFS.
    double Loudness = 0.0;
    double Reverb = 0.2;
    /// Where a loop starts again; the least length of any other sound.
    double Length = 0.0;
    bool IsLoop = false;
    bool HasMidiFile = false;
    std::vector<ScorePart> Parts;
    std::vector<ScoreTone> Tones;
    std::vector<ScoreSpeech> Speeches;
};

/// The sounds of a score file; without `sound` lines, one called `defaultName`. Throws std::runtime_error, with the
/// line and the reason.
std::vector<Score> ParseScores(std::string_view text, const std::string& defaultName);

} // namespace Brindle
