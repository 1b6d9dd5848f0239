/*
 * Interprets the words of a part one by one, with _part.End as the time at which the next note
 * starts. Notes, rests and holds move that time on by the current step, while '@' sets it
 * outright. Repeats and patterns call Read again on their own words, so a step or velocity changed
 * inside them stays in force afterwards.
 */
#include "Sound/NoteReader.h"

#include "Sound/GeneralMidi.h"
#include "Sound/MidiSequence.h"
#include "Sound/ScoreWords.h"

#include <cctype>
#include <cmath>

namespace Brindle {
namespace {

constexpr double LongestSeconds = 600.0;
constexpr double Tolerance = 1e-6;
constexpr int DeepestPattern = 8;

} // namespace

// The tempo and bar length are copied once, so later changes to the score don't reach this reader.
// The patterns are held by reference: they must outlive the reader, and ones added later are still
// found. The first step is half a beat, 0.25 s at tempo 120.
NoteReader::NoteReader(ScorePart part, const Score& score, const ScorePatterns& patterns)
    : _part(std::move(part)), _patterns(patterns), _beatSeconds(60.0 / score.Tempo), _beatsPerBar(score.BeatsPerBar),
      _stepSeconds(_beatSeconds / 2) {}

void NoteReader::Read(std::span<const std::string> words) {
    while (!words.empty()) {
        if (words.front() == "(") {
            words = ReadRepeat(words);
        } else {
            ReadWord(words.front());
            words = words.subspan(1);
        }
    }
}

// Counts nesting to find the matching close, then reads the words between as often as asked. In '(
// c4 ( d4 )x2 )x3' the depth returns to 0 at index 5, so words 1 to 4 are read three times and the
// inner repeat is resolved by recursion.
std::span<const std::string> NoteReader::ReadRepeat(std::span<const std::string> words) {
    int depth = 0;
    for (std::size_t index = 0; index < words.size(); ++index) {
        depth += words[index] == "(" ? 1 : words[index].starts_with(")x") ? -1 : 0;
        if (depth == 0) {
            for (auto count = static_cast<int>(ParseScoreNumber(words[index].substr(2), 1, 256)); count > 0; --count) {
                Read(words.subspan(1, index - 1));
            }
            return words.subspan(index + 1);
        }
    }
    FailScore("a repeat is not closed with ')xN'");
}

void NoteReader::ReadWord(std::string_view word) {
    const std::string_view rest = word.substr(1);
    if (word == "|") {
        CheckBar();
    } else if (word == "-") {
        Hold();
    } else if (word == ".") {
        // Clearing the count makes a '-' after a rest an error instead of lengthening the note
        // before it.
        _soundingCount = 0;
        Advance();
    } else {
        switch (word.front()) {
        case '/': SetStep(rest); break;
        case 'v': _velocity = static_cast<int>(ParseScoreNumber(rest, 1, 127)); break;
        case '@': JumpTo(ParseScoreNumber(rest, 0, LongestSeconds)); break;
        case '$': ReadPattern(rest); break;
        case '"': _part.Lyrics.push_back({_part.End, Unquote(word)}); break;
        default: ReadChord(word); break;
        }
    }
}

// Splits '$riff+12' into the name and a signed shift, so a '+' or '-' can't be part of a name that
// is to be called. Shifts of nested patterns add up and are taken back after each call. Eight
// levels may nest; the ninth is taken for endless recursion.
void NoteReader::ReadPattern(std::string_view call) {
    const std::size_t sign = call.find_first_of("+-");
    const auto pattern = _patterns.find(call.substr(0, sign));
    if (pattern == _patterns.end()) {
        FailScore("there is no pattern '{}'", call.substr(0, sign));
    }
    if (++_patternDepth > DeepestPattern) {
        FailScore("pattern '{}' plays itself", pattern->first);
    }
    const int semitones = sign == call.npos ? 0 : static_cast<int>(ParseScoreNumber(call.substr(sign), -48, 48));
    _transposition += semitones;
    Read(pattern->second);
    _transposition -= semitones;
    --_patternDepth;
}

void NoteReader::ReadChord(std::string_view chord) {
    _soundingCount = 0;
    // The '<=' lets a trailing '+' yield one more, empty name, which ReadKey then sees, rather
    // than passing unnoticed. All notes of the chord share a start, as time advances only after
    // the loop.
    for (std::size_t start = 0; start <= chord.size(); ++_soundingCount) {
        const std::string_view note = chord.substr(start, chord.find('+', start) - start);
        const std::size_t arrow = note.find('>');
        const int key = ReadKey(note.substr(0, arrow));
        const int glide = arrow == note.npos ? 0 : ReadKey(note.substr(arrow + 1)) - key;
        if (std::abs(glide) > WidestGlide) {
            FailScore("'{}' slides further than {} semitones", note, WidestGlide);
        }
        _part.Notes.push_back({_part.End, _stepSeconds, key, _velocity, glide});
        start += note.size() + 1;
    }
    Advance();
}

int NoteReader::ReadKey(std::string_view name) const {
    if (_part.IsDrums) {
        if (const std::optional<int> drum = FindDrum(name)) {
            return *drum;
        }
        FailScore("'{}' is not a drum", name);
    }
    // A letter's position in the string is its semitone above c: e is 4, f is 5. So 'c4' is 12 * 5
    // + 0 = 60 and 'bb3' is 12 * 4 + 11 - 1 = 58. The range is checked after transposition.
    const std::size_t letter = name.empty() ? name.npos : std::string_view("c d ef g a b").find(name.front());
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == name.npos || name.size() != (accidental == 0 ? 2 : 3) || name.back() < '0' || name.back() > '9') {
        FailScore("'{}' is not a note", name);
    }
    const int key = 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + accidental + _transposition;
    if (key < 0 || key > 127) {
        FailScore("'{}' is out of range", name);
    }
    return key;
}

// A plain number divides four beats, so '/8' at tempo 120 is 0.25 s; a trailing 's' gives seconds
// whatever the tempo.
void NoteReader::SetStep(std::string_view step) {
    _stepSeconds = step.ends_with('s') ? ParseScoreNumber(step.substr(0, step.size() - 1), 0.005, 60)
                                       : 4 * _beatSeconds / ParseScoreNumber(step, 1, 128);
}

void NoteReader::JumpTo(double seconds) {
    if (seconds < _part.End - Tolerance) {
        FailScore("'@{}' lies in the past: part '{}' is at {:.3f} s", seconds, _part.Name, _part.End);
    }
    _part.End = seconds;
    _soundingCount = 0;
}

void NoteReader::Hold() {
    if (_soundingCount == 0) {
        FailScore("'-' has no note to hold");
    }
    // Longer notes also glide more slowly, since SequencePart spreads a glide over the held
    // length.
    for (ScoreNote& note : std::span(_part.Notes).last(_soundingCount)) {
        note.Length += _stepSeconds;
    }
    Advance();
}

// Bars are counted from time 0, jumps included. At tempo 120 with four beats a bar lasts 2 s, so a
// line at 3 s comes after 1.5 bars and fails.
void NoteReader::CheckBar() const {
    const double bars = _part.End / (_beatSeconds * _beatsPerBar);
    if (std::abs(bars - std::round(bars)) > Tolerance) {
        FailScore("a bar line of part '{}' comes after {:g} bars", _part.Name, bars);
    }
}

void NoteReader::Advance() {
    _part.End += _stepSeconds;
    if (_part.End > LongestSeconds) {
        FailScore("part '{}' is longer than {} s", _part.Name, LongestSeconds);
    }
}

} // namespace Brindle
