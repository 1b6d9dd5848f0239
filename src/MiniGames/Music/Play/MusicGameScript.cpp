#include "MiniGames/Music/Play/MusicGameScript.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Json.h"
#include "MiniGames/Music/Play/MusicGameEvents.h"
#include "MiniGames/Music/Ui/MusicUIScript.h"

namespace Brindle::Music {

namespace {

// Only a blank needs an "Ordinal" in its entry; a distractor gets -1, the value of
// NotBlankPosition.
LanguageNodeWithBlank ReadKey(const Json& entry, bool isBlank) {
    return {entry.at("Text").get<std::string>(),
            isBlank,
            isBlank ? entry.at("Ordinal").get<int>() : -1,
            0,
            false,
            AudioClip::Load(entry.at("Sound").get<std::string>())};
}

} // namespace

MusicKeyWords MusicKeyWords::Load() {
    const Json json = Assets::GetJson(File);
    MusicKeyWords words;
    // The order of the entries matters: the lines refer to these words by their index in the file.
    for (const Json& entry : json.at("Distractors")) {
        words.Distractors.push_back(ReadKey(entry, false));
    }
    for (const Json& entry : json.at("Blanks")) {
        words.Blanks.push_back(ReadKey(entry, true));
    }
    return words;
}

void MusicGameScript::Start() {
    CreateLyricsLine01();
    _scoringTimesList.clear();
    EventBus::Listen(MusicGameEvents::CorrectNoteButtonPressed, this, &MusicGameScript::OnCorrectNoteButtonPressed);
    EventBus::Listen(MusicGameEvents::LyricsLineFinished, this, &MusicGameScript::OnLyricsLineFinished);
}

void MusicGameScript::SetLine(const std::vector<int>& distractors, const std::vector<int>& blanks,
                              std::vector<std::string> words, std::vector<int> positions, std::vector<float> times,
                              float startMilliseconds) {
    // The words are copied, so a distractor can serve both lines, as 3 and 4 do. at() throws for
    // an index outside the list, so the two lines need at least nine distractors and five blanks.
    std::vector<LanguageNodeWithBlank> lineDistractors;
    for (int index : distractors) {
        lineDistractors.push_back(_availableDistractors.at(index));
    }
    std::vector<LanguageNodeWithBlank> lineBlanks;
    for (int index : blanks) {
        lineBlanks.push_back(_availableBlanks.at(index));
    }
    _musicUIScript.PrepareNewLyricsLine(std::move(lineDistractors), std::move(lineBlanks), std::move(words),
                                        std::move(positions), std::move(times), startMilliseconds);
    _musicUIScript.StartNewLyricsLine();
}

void MusicGameScript::CreateLyricsLine01() {
    // Five distractors and three blanks fill the eight keys. Positions count words from 0, so 1, 5
    // and 9 blank out "Mac-", "farm" and the second "i"; each has its time in milliseconds.
    SetLine({0, 1, 2, 3, 4}, {0, 1, 2}, {"Old", "Mac-", "Donald", "had", "a", "farm", "Ee", "i", "ee", "i", "o"},
            {1, 5, 9}, {8700, 10500, 11750}, 0);
}

void MusicGameScript::CreateLyricsLine02() {
    // Six distractors and two blanks again make eight keys. The times are relative to the line's
    // start: 5700 falls at 11750 + 5700 = 17450 in the song.
    SetLine({4, 5, 6, 7, 8, 3}, {3, 4},
            {"And", "on", "that", "farm", "he", "had", "a", "cow", "Ee", "i", "ee", "i", "o"}, {2, 6}, {5700, 7500},
            SecondLineStartMilliseconds);
}

void MusicGameScript::OnCorrectNoteButtonPressed(const BusMessage& message) {
    // A message that carries no float is ignored.
    if (const auto* delay = message.Get<float>()) {
        _scoringTimesList.push_back(*delay);
    }
}

void MusicGameScript::OnLyricsLineFinished(const BusMessage& message) {
    const auto* line = message.Get<int>();
    if (line && *line == 1) {
        CreateLyricsLine02();
    }
}

} // namespace Brindle::Music
