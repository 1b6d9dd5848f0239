#pragma once

#include "Sound/Score.h"

#include <map>
#include <span>

namespace Brindle {

using ScorePatterns = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Turns the words of a part's lines into its notes. The step and the velocity carry over from line to line.
class NoteReader {
public:
    NoteReader(ScorePart part, const Score& score, const ScorePatterns& patterns);

    void Read(std::span<const std::string> words);
    const ScorePart& Part() const { return _part; }

private:
    /// Reads the repeat that opens at the first word, and returns the words after it.
    std::span<const std::string> ReadRepeat(std::span<const std::string> words);
    void ReadWord(std::string_view word);
    void ReadPattern(std::string_view call);
    void ReadChord(std::string_view chord);
    int ReadKey(std::string_view name) const;
    void SetStep(std::string_view step);
    void JumpTo(double seconds);
    void Hold();
    void CheckBar() const;
    void Advance();

    ScorePart _part;
    const ScorePatterns& _patterns;
    double _beatSeconds;
    int _beatsPerBar;
    double _stepSeconds;
    int _velocity = 90;
    int _transposition = 0;
    int _patternDepth = 0;
    /// How many of the last notes a hold would lengthen.
    std::size_t _soundingCount = 0;
};

} // namespace Brindle
