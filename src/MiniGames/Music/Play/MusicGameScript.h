#pragma once

#include "Engine/Scene/Component.h"
#include "MiniGames/Music/Play/LanguageNodeWithBlank.h"

#include <vector>

namespace Brindle {
struct BusMessage;
}

namespace Brindle::Music {

class MusicUIScript;

/// The key words as written down in the content: those that fill the song's blanks, each with the place of the blank
/// within its line, and those that fill none.
struct MusicKeyWords {
    static constexpr char File[] = "music/keys.json";

    std::vector<LanguageNodeWithBlank> Distractors;
    std::vector<LanguageNodeWithBlank> Blanks;

    static MusicKeyWords Load();
};

/// The song's two lines, their blanks and the words on the keys. It hands one line at a time to the screen and
/// keeps how early each right key came.
class MusicGameScript final : public Component {
public:
    /// Line 2's blank times count from line 1's last blank, however early its key came.
    static constexpr float SecondLineStartMilliseconds = 11750;

    MusicGameScript(MusicUIScript& musicUIScript, MusicKeyWords keyWords)
        : _musicUIScript(musicUIScript), _availableDistractors(std::move(keyWords.Distractors)),
          _availableBlanks(std::move(keyWords.Blanks)) {}

    void CreateLyricsLine01();
    void CreateLyricsLine02();
    const std::vector<float>& ScoringTimes() const { return _scoringTimesList; }

protected:
    void Start() override;

private:
    void OnCorrectNoteButtonPressed(const BusMessage& message);
    void OnLyricsLineFinished(const BusMessage& message);
    void SetLine(const std::vector<int>& distractors, const std::vector<int>& blanks, std::vector<std::string> words,
                 std::vector<int> positions, std::vector<float> times, float startMilliseconds);

    MusicUIScript& _musicUIScript;
    std::vector<LanguageNodeWithBlank> _availableDistractors;
    std::vector<LanguageNodeWithBlank> _availableBlanks;
    std::vector<float> _scoringTimesList;
};

} // namespace Brindle::Music
