/*
 * Parses songs built byte by byte and plays them on the game clock, so that each expected time can
 * be worked out from ticks and tempo. The parser tests need no scene. The player tests put a
 * manager on the player's own object, let one frame pass so that both are set up, and then advance
 * the clock through play, pause and change of song. The last one gives the player a synthesizer
 * that notes when each message arrived.
 */
#include "Engine/Core/Time.h"
#include "MiniGames/Music/Midi/MidiFilePlayer.h"
#include "MiniGames/Music/Midi/MidiManagerScript.h"
#include "MiniGames/Music/MidiFixtures.h"
#include "Support/EngineTest.h"

namespace Brindle::Music {
namespace {

TEST(MidiFileTest, ReadsTracksInTimeOrderAndFollowsTempoChanges) {
    const MidiFile file = MidiFile::Parse("song", TwoTrackSong());
    EXPECT_EQ(file.TicksPerQuarter(), 480);
    // 120 bpm for the first quarter, then 60 bpm: the note at tick 960 lies at 500 + 1000 ms.
    const auto& events = file.Events();
    const auto note = std::ranges::find_if(events, [](const MidiEvent& event) { return event.IsNoteOn(); });
    ASSERT_NE(note, events.end());
    EXPECT_EQ(note->Tick, 960);
    EXPECT_DOUBLE_EQ(note->TimeMilliseconds, 1500);
    EXPECT_EQ(note->Track, 1);
    // The note begins at 1500 ms and lasts a quarter, which takes 1000 ms at 60 bpm, so the song
    // ends at 2500.
    EXPECT_DOUBLE_EQ(file.DurationMilliseconds(), 2500);
    // The way back crosses the tempo change too: 500 ms cover the first 480 ticks, and the other
    // 1000 ms cover 480 more.
    EXPECT_EQ(file.MillisecondsToTick(1500), 960);
}

TEST(MidiFileTest, RefusesWhatIsNoStandardFileOrIsCutShort) {
    const std::vector<std::uint8_t> song = TwoTrackSong();
    struct Case {
        std::string_view What;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<std::uint8_t> wrongHeader = song;
    wrongHeader[0] = 'R';
    std::vector<std::uint8_t> noTrackEnd = song;
    // The last three bytes are the end-of-track event. The track's header still states the old
    // length, so the track is now shorter than it claims.
    noTrackEnd.resize(noTrackEnd.size() - 3);
    // The cut at 30 bytes falls after the 14 of the file header, the 8 of the track header and 8
    // of the track's own. In the last case 0x40 has its top bit clear, so it is a data byte, and
    // no earlier status exists for it to run on.
    const Case cases[] = {
        {"empty", {}},
        {"wrong header", wrongHeader},
        {"cut in a track", {song.begin(), song.begin() + 30}},
        {"no end of track", noTrackEnd},
        {"data without status", MakeMidi({{0x00, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00}})},
    };
    for (const Case& entry : cases) {
        EXPECT_THROW(MidiFile::Parse("song", entry.Bytes), MidiFileError) << entry.What;
    }
}

using MidiPlayerTest = EngineTest;

TEST_F(MidiPlayerTest, PlaysOnTheGameClockAndHandsOutMetaEventsWithTheirTracks) {
    auto& player =
        LoadScene().CreateScript<MidiFilePlayer>("Player", std::vector{MidiFile::Parse("song", TwoTrackSong())});
    auto& manager = player.Object().AddComponent<MidiManagerScript>(player, WaitNotesOff::No);
    Step();
    EXPECT_FLOAT_EQ(player.Volume(), MidiManagerScript::PlayerVolume);
    player.Play();
    Advance(1.0);
    EXPECT_NEAR(manager.GetCurrentTimePosition(), 1000, 20);
    EXPECT_EQ(manager.InfoSeqTrackName(), "Track: 1 'tune'\n");
    EXPECT_EQ(manager.InfoCopyright(), "Ours\n");
    // The marks in the lyrics are turned into layout: "@T" becomes the title's label, "@X" is
    // dropped, and "/" starts a new line, so "Old/Mac" fills two.
    EXPECT_EQ(manager.InfoLyrics(), "Title: Old MacDonald\nword\nOld\nMac\n");
    manager.Pause();
    Advance(1.0);
    EXPECT_NEAR(manager.GetCurrentTimePosition(), 1000, 20);
    EXPECT_TRUE(player.AreAllNotesOff());
    manager.UnPause();
    // From 1000 ms this leads to 1600, inside the note that sounds from 1500 to 2500. The next
    // second passes the end of the song.
    Advance(0.6);
    EXPECT_FALSE(player.AreAllNotesOff());
    Advance(1.0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.AreAllNotesOff());
}

TEST_F(MidiPlayerTest, RefusesAnIndexOrNameThatTheListLacks) {
    auto& player = LoadScene().CreateScript<MidiFilePlayer>(
        "Player", std::vector{MidiFile::Parse("one", TwoTrackSong()), MidiFile::Parse("two", TwoTrackSong())});
    auto& manager = player.Object().AddComponent<MidiManagerScript>(player, WaitNotesOff::Yes);
    Step();
    // The list holds indexes 0 and 1, so 2 is the first one past its end. A refused index or name
    // leaves the current song as it was.
    manager.SetMidiIndex(2);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Wrong midi index"));
    manager.SetMidiName("three");
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Wrong midi name"));
    EXPECT_EQ(manager.CurrentIndexPlaying(), 0);
    manager.SetMidiName("two");
    EXPECT_EQ(manager.CurrentIndexPlaying(), 1);

    // Waiting for the notes to end, the change comes a frame after the stop.
    manager.Play();
    // At 1.6 s the note is sounding, so there is something to wait for.
    Advance(1.6);
    // Song 1 is the last of the two, so the next one is found by going round to 0.
    manager.Next();
    EXPECT_FALSE(player.IsPlaying());
    Step(2);
    EXPECT_EQ(manager.CurrentIndexPlaying(), 0);
}

/// Keeps what the player sends, to see that a synthesiser hears the song on the game clock.
class RecordingSynthesizer final : public IMidiSynthesizer {
public:
    struct Sent {
        int Status;
        int Key;
        double Seconds;
    };

    bool IsReady() const override { return true; }
    bool IsLoading() const override { return false; }
    // The third value is not kept, so a test tells a note's start from its end by their order.
    void Send(int status, int first, int /*second*/) override { Messages.push_back({status, first, Time::GameTime()}); }
    void SoundOff() override { ++SoundOffs; }
    void SetVolume(float volume) override { Volume = volume; }
    AudioClip Output() const override { return {}; }

    std::vector<Sent> Messages;
    int SoundOffs = 0;
    float Volume = 0;
};

TEST_F(MidiPlayerTest, SendsTheSongsNotesToASynthesizerInTimeAndSilencesItAtAPause) {
    auto synthesizer = std::make_unique<RecordingSynthesizer>();
    // Taken before the synthesizer is moved into the player, which owns it from then on; the test
    // reads it through this reference.
    RecordingSynthesizer& heard = *synthesizer;
    auto& player = LoadScene().CreateScript<MidiFilePlayer>(
        "Player", std::vector{MidiFile::Parse("song", TwoTrackSong())}, std::move(synthesizer));
    auto& manager = player.Object().AddComponent<MidiManagerScript>(player, WaitNotesOff::No);
    Step();
    // The recording is the song's sound: the instruments run along almost muted.
    EXPECT_FLOAT_EQ(heard.Volume, MidiManagerScript::PlayerVolume);
    const double start = Time::GameTime();
    manager.Play();
    Advance(1.0);
    // At 1.0 s the tempo change and the lyrics have already gone by. They are not sent on; only
    // notes are expected to reach the synthesizer.
    EXPECT_TRUE(heard.Messages.empty());
    manager.Pause();
    EXPECT_EQ(heard.SoundOffs, 1);
    Advance(2.0);
    EXPECT_TRUE(heard.Messages.empty());
    manager.UnPause();
    Advance(2.0);
    // Two more seconds bring the song from 1.0 s to 3.0 s, past the note's start and its end.
    ASSERT_EQ(heard.Messages.size(), 2u);
    // The note falls at 1.5 s of song time, which the two seconds of pause pushed back.
    EXPECT_EQ(heard.Messages[0].Status, 0x90);
    EXPECT_EQ(heard.Messages[0].Key, 60);
    EXPECT_NEAR(heard.Messages[0].Seconds - start, 3.5, 0.05);
    EXPECT_NEAR(heard.Messages[1].Seconds - heard.Messages[0].Seconds, 1.0, 0.05);
}

} // namespace
} // namespace Brindle::Music
