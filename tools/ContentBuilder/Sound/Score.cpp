/*
 * Parses a score file line by line into finished Score values. Settings, tones and speeches go
 * straight into _score, while the notes of each part gather in a NoteReader in _parts. FinishSound
 * joins the two, checks the result, fills in the length and loudness that were not given, and
 * stores the sound; it runs at the next 'sound' line and at the end of the text. Patterns outlast
 * a sound, whereas its settings and parts do not.
 */
#include "Sound/Score.h"

#include "Sound/GeneralMidi.h"
#include "Sound/Mastering.h"
#include "Sound/NoteReader.h"
#include "Sound/ScoreWords.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Brindle {
namespace {

// The 16 MIDI channels less the one for drums; SequencePart relies on this limit.
constexpr std::size_t MostParts = 15;

struct ToneStatement {
    std::string_view Keyword;
    ToneKind Kind;
    double DefaultAttack;
};

// The last value is the attack that a tone has when its line doesn't name one.
constexpr ToneStatement ToneStatements[] = {{"noise", ToneKind::Noise, 0.4},
                                            {"sweep", ToneKind::Sweep, 0.1},
                                            {"pop", ToneKind::Pop, 0.0},
                                            {"hum", ToneKind::Hum, 0.1}};

class ScoreParser {
public:
    explicit ScoreParser(const std::string& defaultName) { _score.Name = defaultName; }

    void ReadLine(std::string_view line) {
        const std::vector<std::string> split = SplitScoreLine(line);
        ScoreWords words(split);
        if (!words.IsEmpty()) {
            ReadStatement(words.Next(), words);
        }
        // Statements take only the words they know, so a misspelt option is still there at the end
        // and is reported here.
        if (!words.IsEmpty()) {
            FailScore("'{}' is not expected here", words.Next());
        }
    }

    // Hands over the stored sounds, so the parser is spent afterwards. A text with no sound at all
    // fails in FinishSound as empty.
    std::vector<Score> Finish() {
        FinishSound();
        return std::move(_scores);
    }

private:
    void ReadStatement(const std::string& keyword, ScoreWords& words) {
        const auto* tone = std::ranges::find(ToneStatements, keyword, &ToneStatement::Keyword);
        if (keyword.ends_with(':')) {
            ReadNotes(keyword.substr(0, keyword.size() - 1), words);
        } else if (tone != std::end(ToneStatements)) {
            ReadTone(*tone, words);
        } else if (keyword == "sound") {
            StartSound(words.Next());
        } else if (keyword == "part") {
            ReadPart(words);
        } else if (keyword == "pattern") {
            // Lines with the same pattern name add to one another. The words are not checked until
            // a part plays the pattern, so errors in them are reported at the line that plays it.
            std::vector<std::string>& pattern = _patterns[words.Next()];
            std::ranges::copy(words.Rest(), std::back_inserter(pattern));
        } else if (keyword == "say") {
            ReadSpeech(words);
        } else {
            ReadSetting(keyword, words);
        }
    }

    void ReadSetting(const std::string& keyword, ScoreWords& words) {
        // A NoteReader copies tempo and beats when its part is declared; a later change would
        // leave the notes and the score's ticks on different tempos.
        if ((keyword == "tempo" || keyword == "beats") && !_parts.empty()) {
            FailScore("'{}' must come before the parts", keyword);
        }
        if (keyword == "tempo") {
            _score.Tempo = words.Number(20, 400);
        } else if (keyword == "beats") {
            _score.BeatsPerBar = words.Integer(1, 16);
        } else if (keyword == "loudness") {
            _loudness = words.Number(-60, -10);
        } else if (keyword == "reverb") {
            _score.Reverb = words.Number(0, 1);
        } else if (keyword == "length") {
            // The lower limit is above 0 because FinishSound takes a length of 0 to mean that none
            // was given.
            _score.Length = words.Number(0.01, 600);
        } else if (keyword == "loop") {
            _score.IsLoop = true;
        } else if (keyword == "midi") {
            _score.HasMidiFile = true;
        } else if (keyword == "title") {
            _score.Title = Unquote(words.Next());
        } else if (keyword == "copyright") {
            _score.Copyright = Unquote(words.Next());
        } else {
            FailScore("'{}' is not a statement", keyword);
        }
    }

    void ReadPart(ScoreWords& words) {
        ScorePart part{.Name = words.Next()};
        if (FindPart(part.Name) || _parts.size() == MostParts) {
            FailScore("part '{}' is declared twice, or is one of more than {}", part.Name, MostParts);
        }
        const std::string& instrument = words.Next();
        if (instrument == "drums") {
            part.IsDrums = true;
        } else if (const std::optional<int> program = FindInstrument(instrument)) {
            part.Program = *program;
        } else if (instrument.starts_with("gm")) {
            // Written programs count from 1 and stored ones from 0: 'gm41' becomes 40.
            part.Program = static_cast<int>(ParseScoreNumber(instrument.substr(2), 1, 128)) - 1;
        } else {
            FailScore("'{}' is not an instrument", instrument);
        }
        // Options may come in any order, and the last of a kind wins. The first unknown word ends
        // the loop and is left for ReadLine to refuse.
        while (true) {
            if (words.Accept("volume")) {
                part.Volume = words.Integer(0, 127);
            } else if (words.Accept("pan")) {
                part.Pan = words.Integer(-100, 100);
            } else if (words.Accept("gate")) {
                part.Gate = words.Number(0.05, 1);
            } else {
                break;
            }
        }
        // Adding a part may move the others in memory, so a pointer from FindPart must not be kept
        // past this call.
        _parts.emplace_back(std::move(part), _score, _patterns);
    }

    void ReadNotes(const std::string& name, ScoreWords& words) {
        NoteReader* part = FindPart(name);
        if (!part) {
            FailScore("there is no part '{}'", name);
        }
        part->Read(words.Rest());
    }

    void ReadTone(const ToneStatement& statement, ScoreWords& words) {
        ScoreTone tone{.Kind = statement.Kind, .Attack = statement.DefaultAttack};
        tone.Length = words.Number(0.005, 600);
        tone.FromHertz = words.Number(20, 16000);
        // Without 'to' the tone stays at one pitch.
        tone.ToHertz = words.Accept("to") ? words.Number(20, 16000) : tone.FromHertz;
        // Each helper consumes one option and returns true; the loop ends once neither recognises
        // the next word. ReadSpeech works the same way.
        while (ReadPlacement(words, tone.Start, tone.Gain) || ReadAttack(words, tone)) {
        }
        _score.Tones.push_back(tone);
    }

    void ReadSpeech(ScoreWords& words) {
        ScoreSpeech speech{.Line = {.Text = Unquote(words.Next())}};
        while (ReadPlacement(words, speech.Start, speech.Gain) || ReadDelivery(words, speech.Line)) {
        }
        _score.Speeches.push_back(std::move(speech));
    }

    static bool ReadPlacement(ScoreWords& words, double& start, double& gain) {
        if (words.Accept("at")) {
            start = words.Number(0, 600);
        } else if (words.Accept("gain")) {
            gain = words.Number(0, 10);
        } else {
            return false;
        }
        return true;
    }

    static bool ReadAttack(ScoreWords& words, ScoreTone& tone) {
        if (!words.Accept("attack")) {
            return false;
        }
        tone.Attack = words.Number(0, 0.95);
        return true;
    }

    static bool ReadDelivery(ScoreWords& words, SpokenLine& line) {
        if (words.Accept("voice")) {
            line.Voice = words.Next();
        } else if (words.Accept("speed")) {
            line.Speed = words.Number(0.5, 3);
        } else {
            return false;
        }
        return true;
    }

    NoteReader* FindPart(const std::string& name) {
        const auto found = std::ranges::find(_parts, name, [](const NoteReader& part) { return part.Part().Name; });
        return found == _parts.end() ? nullptr : &*found;
    }

    bool HasContent() const { return !_parts.empty() || !_score.Tones.empty() || !_score.Speeches.empty(); }

    // Closes the sound before it first, so its errors carry the line number of this statement, and
    // the check for equal names covers it too. A named sound is closed even if it has no content,
    // so that it is refused as empty instead of vanishing.
    void StartSound(const std::string& name) {
        if (_isNamed || HasContent()) {
            FinishSound();
        }
        if (std::ranges::count(_scores, name, &Score::Name) > 0) {
            FailScore("there are two sounds '{}'", name);
        }
        _score = {.Name = name};
        _parts.clear();
        _loudness.reset();
        _isNamed = true;
    }

    // Completes _score in a fixed order: the parts are copied in, then checked, and only then is a
    // missing length derived from their common end.
    void FinishSound() {
        double end = 0.0;
        for (const NoteReader& part : _parts) {
            _score.Parts.push_back(part.Part());
            end = std::max(end, part.Part().End);
        }
        for (const ScorePart& part : _score.Parts) {
            if (part.Notes.empty()) {
                FailScore("part '{}' of sound '{}' has no notes", part.Name, _score.Name);
            }
            // Without a written length the loop point is the end of the longest part, so a shorter
            // part would leave a gap on each round. A written length lifts this check.
            if (_score.IsLoop && _score.Length == 0.0 && end - part.End > 1e-6) {
                FailScore("part '{}' ends at {:g} s, but its loop at {:g} s", part.Name, part.End, end);
            }
        }
        if (!HasContent()) {
            FailScore("sound '{}' is empty", _score.Name);
        }
        if (_score.Length == 0.0) {
            for (const ScoreTone& tone : _score.Tones) {
                // In a loop with parts the music alone sets the length: with parts ending at 8 s
                // and a tone at 9 s, the loop lasts 8 s and the tone's tail is folded into its
                // start by the renderer. Otherwise the length would be 9 s.
                end = _score.IsLoop && !_parts.empty() ? end : std::max(end, tone.Start + tone.Length);
            }
            _score.Length = end;
        }
        // Speech doesn't count towards the length, so a loop of nothing but speech arrives here
        // with 0.
        if (_score.IsLoop && _score.Length == 0.0) {
            FailScore("loop '{}' needs a length", _score.Name);
        }
        // A written loudness comes first, then the voice level if there is any speech, then the
        // level for a loop or an effect.
        const double unspoken = _score.IsLoop ? MusicLoudness : EffectLoudness;
        _score.Loudness = _loudness.value_or(_score.Speeches.empty() ? unspoken : VoiceLoudness);
        _scores.push_back(_score);
    }

    std::vector<Score> _scores;
    Score _score;
    std::vector<NoteReader> _parts;
    ScorePatterns _patterns;
    // Kept apart from _score so that a loudness that was never written can be told from one that
    // was.
    std::optional<double> _loudness;
    bool _isNamed = false;
};

} // namespace

std::vector<Score> ParseScores(std::string_view text, const std::string& defaultName) {
    ScoreParser parser(defaultName);
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            parser.ReadLine(line);
        }
        return parser.Finish();
    } catch (const std::runtime_error& error) {
        FailScore("line {}: {}", lineNumber, error.what());
    }
}

} // namespace Brindle
