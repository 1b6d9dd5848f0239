/*
 * Plays the music game by touch on a silent song and follows its clock, its slots and its lines. A
 * right key fills the next slot; if the clock reaches a slot that is still empty, the song pauses
 * there until the key comes. Filling a line's last slot raises LyricsLineFinished and brings up
 * the next line, and after the second line comes the cheer. The slots lie at 8.7, 10.5 and 11.75 s
 * in line one and at 17.45 and 19.25 s in line two. Timer() counts in seconds, the track positions
 * and scoring times in milliseconds.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Text/RichText.h"
#include "Engine/Ui/Label.h"
#include "MiniGames/Music/Midi/MidiManagerScript.h"
#include "MiniGames/Music/MidiFixtures.h"
#include "MiniGames/Music/Play/LyricsManagerScript.h"
#include "MiniGames/Music/Play/MusicGameEvents.h"
#include "MiniGames/Music/Scene/MusicScene.h"
#include "MiniGames/Music/Ui/MusicUIScript.h"
#include "Support/TouchTest.h"

#include <array>

namespace Brindle::Music {
namespace {

// In the order of MusicKeys(), so that the index of a word there names the object to tap.
constexpr std::array<const char*, MusicUIScript::KeyCount> KeyNames{"NoteC", "NoteD", "NoteE", "NoteF",
                                                                    "NoteG", "NoteA", "NoteB", "NoteC2"};

MusicKeyWords KeyWords() {
    MusicKeyWords words;
    for (const char* word : {"cat", "dog", "pig", "sun", "red", "big", "hat", "duck", "milk"}) {
        words.Distractors.emplace_back(word, false, -1, 0.0f, false, AudioClip::Silence(word, 0.3f));
    }
    // The number is the slot's place within its line, so it starts again at 0 with "that", the
    // first slot of line two.
    const std::pair<const char*, int> blanks[] = {{"Mac", 0}, {"farm", 1}, {"i", 2}, {"that", 0}, {"a", 1}};
    for (const auto& [word, ordinal] : blanks) {
        words.Blanks.emplace_back(word, true, ordinal, 0.0f, false, AudioClip::Silence(word, 0.3f));
    }
    return words;
}

class MusicGameTest : public TouchTest {
protected:
    MusicGameTest() {
        // Heard ahead of the game, which puts up the next line inside the same event.
        EventBus::Listen(MusicGameEvents::LyricsLineFinished, this, [this] { FinishedLines.push_back(Line()); });
        // The stage exists only once the scene is being built, hence the optional. Thirty seconds
        // of song outlast the last slot at 19.25 s.
        LoadScene([this](Scene& scene) {
            _stage.emplace(AddMusicStage(scene, {MidiFile::Parse("song", SongOfSeconds(30))},
                                         SongSound{nullptr, AudioClip::Silence("song", 30)}, KeyWords()));
        });
        Step();
    }

    MusicUIScript& Ui() { return _stage->Ui; }

    /// Presses the key that carries the word, or, for a blank, the key of that blank of the line.
    void PressWord(std::string_view word) {
        const auto& keys = Ui().MusicKeys();
        const auto found = std::ranges::find(keys, word, &LanguageNodeWithBlank::LanguageNode);
        // A failed assertion here leaves this helper only; the test itself goes on, already marked
        // as failed.
        ASSERT_NE(found, keys.end()) << word;
        Tap(KeyNames[found - keys.begin()]);
    }

    void Start() { Tap("StartButton"); }
    /// The line as the child reads it, without its tags.
    std::string Line() {
        // Finds the line by its object's name and gives an empty string if the scene has no such
        // label.
        for (Label* label : Scenes().Active()->Root().GetComponentsInChildren<Label>()) {
            if (label->Object().Name() == "LyricsLine") {
                return RichText::Parse(label->Text(), label->Style()).ShownText();
            }
        }
        return {};
    }

    bool IsPaused() { return Ui().GetAudioState() == AudioState::AudioPaused; }
    bool IsCheering() { return Scenes().Active()->Root().Find("Cheer")->IsActiveInHierarchy(); }
    // One entry for each right key, in milliseconds from the press to the slot's time: positive
    // for an early key, zero or less if the song was already waiting. A wrong key adds none.
    const std::vector<float>& Delays() { return _stage->Game.ScoringTimes(); }

    /// The line as it read when it was finished, one for each finished line.
    std::vector<std::string> FinishedLines;
    std::optional<MusicStage> _stage;
};

TEST_F(MusicGameTest, BeforeTheStartNothingMovesAndARightKeyOnlyFillsItsSlot) {
    Advance(2);
    EXPECT_EQ(Ui().Timer(), 0);
    PressWord("Mac");
    ASSERT_EQ(Delays().size(), 1u);
    // The clock still stands at 0, so the key is early by the slot's full 8.7 s.
    EXPECT_FLOAT_EQ(Delays()[0], 8700);
    EXPECT_EQ(Ui().GetAudioState(), AudioState::AudioStopped);
    Advance(1);
    EXPECT_EQ(Ui().Timer(), 0);
    EXPECT_FALSE(_stage->Lyrics.GetCurrentTimePosition() > 0);
}

TEST_F(MusicGameTest, TheSongWaitsAtEachSlotUntilItsKeyIsPressed) {
    Start();
    Advance(2);
    // A second start neither restarts the track nor the clock.
    Start();
    EXPECT_NEAR(_stage->Lyrics.GetCurrentTimePosition(), 2000, 50);
    ASSERT_TRUE(AdvanceUntil([&] { return IsPaused(); }, 10));
    EXPECT_GE(Ui().Timer(), 8.7f);
    // The clock is looked at once a frame, so the pause may come a little after the slot but no
    // more than two frames.
    EXPECT_LT(Ui().Timer(), 8.7f + 2 * FrameSeconds);
    const double stoppedAt = _stage->Lyrics.GetCurrentTimePosition();
    EXPECT_NEAR(stoppedAt, Ui().Timer() * 1000, 50);

    // Two kinds of wrong key: "dog" fills no slot at all, while "farm" belongs to this line but is
    // not its turn yet. Each is logged, and the song stays where it is.
    PressWord("dog");
    PressWord("farm");
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Distractor: dog"));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Wrong Blank: farm"));
    Advance(1);
    EXPECT_TRUE(IsPaused());
    EXPECT_NEAR(_stage->Lyrics.GetCurrentTimePosition(), stoppedAt, 1);

    PressWord("Mac");
    EXPECT_EQ(Ui().GetAudioState(), AudioState::AudioPlaying);
    ASSERT_EQ(Delays().size(), 1u);
    EXPECT_LE(Delays()[0], 0);
    EXPECT_GT(Delays()[0], -2 * FrameSeconds * 1000);

    // An early key fills the next slot, and the song goes through it.
    Advance(0.5);
    PressWord("farm");
    // The tap itself takes a frame or two after the press.
    EXPECT_NEAR(Delays()[1], 10500 - Ui().Timer() * 1000, 2 * FrameSeconds * 1000);
    // The key comes at about 8.7 + 0.5 = 9.2 s, which leaves some 1300 ms to the slot at 10.5 s.
    EXPECT_GT(Delays()[1], 1000);
    // This leads to about 11.4 s, past the slot filled early and just short of the next one at
    // 11.75 s.
    Advance(2.2);
    EXPECT_EQ(Ui().GetAudioState(), AudioState::AudioPlaying);
    EXPECT_TRUE(IsPaused() || Ui().Timer() < 11.75f);
}

TEST_F(MusicGameTest, TheLastSlotOfLineOneBringsLineTwoWhoseSlotsShowNoLetters) {
    int finished = 0;
    EventBus::Listen(MusicGameEvents::LyricsLineFinished, this,
                     [&](const BusMessage& message) { finished = *message.Get<int>(); });
    // Slots can be filled before the song starts, so the line is finished while the clock is still
    // at 0.
    for (const char* word : {"Mac", "farm", "i"}) {
        PressWord(word);
    }
    EXPECT_EQ(finished, 1);
    // The fixture's listener read this line before the game replaced it; by now the label shows
    // line two.
    EXPECT_THAT(FinishedLines, testing::ElementsAre("Old Mac Donald had a farm Ee i ee i o \n WIN !!!"));
    EXPECT_EQ(Delays().size(), 3u);
    EXPECT_EQ(Line(), "And on that farm he had a cow Ee i ee i o ");
    EXPECT_FALSE(IsCheering());
    Start();
    Advance(11);
    // Past "And on " the colouring has reached "that", whose slot is still empty.
    ASSERT_FALSE(Ui().TintedLetters().empty());
    EXPECT_GT(Ui().TintedLetters().back(), 12);
    // "And on " takes letters 0 to 6, so "that" is 7 to 10. Letters beyond 12 are tinted while
    // these are not, which shows that the colouring steps over an empty slot and does not stop at
    // it.
    for (int letter : Ui().TintedLetters()) {
        EXPECT_FALSE(letter >= 7 && letter < 11) << letter;
    }
    // Line two counts from line one's last slot, so the song waits at 17.45 s.
    ASSERT_TRUE(AdvanceUntil([&] { return IsPaused(); }, 10));
    EXPECT_NEAR(Ui().Timer(), 17.45f, 2 * FrameSeconds);
    PressWord("that");
    // This key is early: the song has only just gone on from 17.45 s, and the slot lies at 19.25
    // s. It still ends the line at once.
    PressWord("a");
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Line(), "And on that farm he had a cow Ee i ee i o \n WIN !!!");
    EXPECT_EQ(FinishedLines.size(), 2u);
    EXPECT_TRUE(IsCheering());
}

TEST_F(MusicGameTest, LosingFocusPausesTheSongOnlyOnceItHasStarted) {
    // Getting the focus back resumes only a song that was running, so before the start the state
    // must stay at stopped.
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_EQ(Ui().GetAudioState(), AudioState::AudioStopped);
    Start();
    Advance(3);
    Application::SetFocused(false);
    EXPECT_TRUE(IsPaused());
    const float timer = Ui().Timer();
    Advance(2);
    EXPECT_EQ(Ui().Timer(), timer);
    Application::SetFocused(true);
    EXPECT_EQ(Ui().GetAudioState(), AudioState::AudioPlaying);
    Advance(1);
    EXPECT_NEAR(_stage->Lyrics.GetCurrentTimePosition(), Ui().Timer() * 1000, 50);
}

TEST_F(MusicGameTest, TheMusicAndTheWordsKeepToTheClockThroughEveryStopAndPause) {
    double worst = 0;
    // Takes the larger gap of the two followers, the lyrics and the MIDI track, from the game's
    // own timer, and keeps the worst seen so far.
    const auto measure = [&] {
        const double clock = Ui().Timer() * 1000.0;
        worst = std::max({worst, std::abs(_stage->Lyrics.GetCurrentTimePosition() - clock),
                          std::abs(_stage->Midi.GetCurrentTimePosition() - clock)});
    };
    const auto measureUntil = [&](const std::function<bool()>& done, double seconds) {
        // The comma measures each time the condition is asked and then returns the condition's own
        // answer, so the drift is sampled all along the way and not just at the end.
        return AdvanceUntil([&] { return (measure(), done()); }, seconds);
    };
    // A condition that is never met lets the time run out while still measuring, which a plain
    // Advance would not do.
    const auto advanceMeasuring = [&](double seconds) { measureUntil([] { return false; }, seconds); };
    const auto loseFocusFor = [&](double seconds) {
        Application::SetFocused(false);
        advanceMeasuring(seconds);
        Application::SetFocused(true);
    };

    Start();
    advanceMeasuring(4);
    loseFocusFor(1.5);
    // The slots of both lines, in milliseconds of song time. The widest gap is 5.7 s, well within
    // the 15 s allowed for reaching each stop.
    const std::pair<const char*, float> stops[] = {
        {"Mac", 8700}, {"farm", 10500}, {"i", 11750}, {"that", 17450}, {"a", 19250}};
    for (const auto& [word, milliseconds] : stops) {
        ASSERT_TRUE(measureUntil([&] { return IsPaused(); }, 15)) << word;
        // The song stops at the slot, not a little after it.
        EXPECT_NEAR(_stage->Lyrics.GetCurrentTimePosition(), milliseconds, 50) << word;
        // A child who looks away while the song waits, and then again just after the key.
        advanceMeasuring(0.4);
        loseFocusFor(1);
        advanceMeasuring(0.4);
        PressWord(word);
        advanceMeasuring(0.2);
        loseFocusFor(0.7);
    }
    advanceMeasuring(3);
    EXPECT_LE(worst, 50);
    // Written to the test's report even if the limit above was passed, as that check does not end
    // the test.
    RecordProperty("WorstDriftMilliseconds", std::to_string(worst));
}

} // namespace
} // namespace Brindle::Music
