/*
 * Parses scores written as text and checks the notes, the errors and the MIDI file made from them.
 * The texts are the whole input, so no content folder is needed.
 */
#include "Sound/MidiSequence.h"
#include "Sound/Score.h"

#include <gmock/gmock.h>

namespace Brindle {
namespace {

using namespace ::testing;

// At tempo 60 a `/4` note lasts 1 s. The chord is held for 2 s, a rest follows, and the pattern at
// 3 s is raised by 12: c4 is 60 + 12 = 72, and f#4 is 78 with a glide of 4 up to bb4. Two a0 and a
// rest, 0.5 s each, are then played twice, from 4 s and from 5.5 s.
TEST(Score, NotesTakeTheirTimesFromStepsHoldsRepeatsAndPatterns) {
    const auto scores = ParseScores(R"(
        pattern up c4 f#4>bb4 # A comment.
        sound first
        tempo 60
        part lead flute
        lead: /4 v70 c4+e4 - . /8 $up+12 | ( ( a0 )x2 . )x2
        lead: @10 /0.3s b3
        sound second
        pop 0.1 300 to 900 at 0.5)",
                                    "file");
    ASSERT_EQ(scores.size(), 2U);
    std::string notes;
    for (const ScoreNote& note : scores[0].Parts.at(0).Notes) {
        notes += fmt::format("{}{:+}@{}/{} ", note.Key, note.Glide, note.Start, note.Length);
    }
    EXPECT_EQ(notes, "60+0@0/2 64+0@0/2 72+0@3/0.5 78+4@3.5/0.5 21+0@4/0.5 21+0@4.5/0.5 21+0@5.5/0.5 21+0@6/0.5 "
                     "59+0@10/0.3 ");
    EXPECT_EQ(scores[1].Name, "second");
    EXPECT_DOUBLE_EQ(scores[1].Length, 0.6);
}

TEST(Score, MistakesNameTheirLineAndReason) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"lead: h4", "line 2: 'h4' is not a note"},
        {"lead: c4+", "'' is not a note"},
        {"lead: c4 d4 |", "after 0.25 bars"},
        {"lead: . -", "no note to hold"},
        {"lead: ( c4", "not closed"},
        {"lead: c4 @0.1", "in the past"},
        {"lead: c2>c6", "slides further"},
        {"bass: c4", "no part 'bass'"},
        {"pattern a $a\nlead: $a", "line 3: pattern 'a' plays itself"},
        {"part kit drums\nkit: c4", "not a drum"},
        {"part horn kazoo", "not an instrument"},
        {"tempo 90", "before the parts"},
        {"pop 0.1 300 loudly", "'loudly' is not expected"},
        {"noise fast 300", "'fast' is not a number"},
        {"say \"Hello", "quote is not closed"},
        {"loop\npart bass tuba\nlead: c4 c4\nbass: c2", "part 'bass' ends at 0.25 s"},
        {"lead: c4\nsound file", "two sounds"},
    };
    for (const auto& [text, reason] : mistakes) {
        EXPECT_THAT([&] { ParseScores("part lead flute\n" + text, "file"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST(Score, AMidiFileHoldsTheTextsAndTimedNotes) {
    using namespace std::string_literals;
    const Score score =
        ParseScores("title \"Farm\"\ncopyright \"Ours\"\npart tune flute\ntune: /4 . \"Old\" g4", "")[0];
    const std::string file(AsText(WriteMidiFile(score)));
    // The `s` suffix keeps the zero bytes, at which a plain literal would end. 0x03C0 is 960 ticks
    // per quarter note.
    EXPECT_THAT(file, StartsWith("MThd\0\0\0\6\0\1\0\2\x03\xC0MTrk"s));
    EXPECT_THAT(file, HasSubstr("\xFF\2\4Ours\0\xFF\3\4Farm"s));
    // The quarter rest is 960 ticks, written as 0x87 0x40 (7 * 128 + 64). The text follows, then
    // g4 as key 0x43 = 67 with no further delay.
    EXPECT_THAT(file, HasSubstr("\x87\x40\xFF\5\3Old\0\x90\x43\x5A"s));
    EXPECT_THAT(file, EndsWith("\xFF\x2F\0"s));
}

} // namespace
} // namespace Brindle
