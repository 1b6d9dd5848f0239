/*
 * Records voice-overs to WAV files and checks what can be heard against what the scene logs.
 * ClipsHeard takes names and durations from the log, while Recorded, HeardSpans and LargestStep
 * measure the sound itself. The tests then compare both views by index, so the counts are asserted
 * first.
 */
#include "Engine/Audio/Pcm.h"
#include "Playthroughs/Playthrough.h"

#include <cmath>
#include <fstream>

namespace Brindle {
namespace {

using namespace testing;

struct Span {
    double Start = 0;
    double End = 0;

    double Seconds() const { return End - Start; }
};

/// Where the recording is loud enough to be heard, in 20 ms windows, ignoring dips shorter than a breath.
std::vector<Span> HeardSpans(const Pcm& sound) {
    constexpr double WindowSeconds = 0.02;
    constexpr double Audible = 0.01;
    constexpr double ShortestPause = 0.15;
    const Pcm mono = ToMono(sound, sound.Frequency);
    const auto window = static_cast<std::size_t>(WindowSeconds * mono.Frequency);
    std::vector<Span> spans;
    for (std::size_t start = 0; start + window <= mono.Samples.size(); start += window) {
        double sum = 0;
        for (std::size_t index = start; index < start + window; ++index) {
            sum += mono.Samples[index] * mono.Samples[index];
        }
        if (std::sqrt(sum / static_cast<double>(window)) < Audible) {
            continue;
        }
        const double time = static_cast<double>(start) / mono.Frequency;
        if (!spans.empty() && time - spans.back().End < ShortestPause) {
            spans.back().End = time + WindowSeconds;
        } else {
            spans.push_back({time, time + WindowSeconds});
        }
    }
    return spans;
}

/// The largest jump between two neighbouring samples: a clip cut off or joined on a loud sample jumps.
float LargestStep(const Pcm& sound) {
    float largest = 0;
    // Samples of the channels are interleaved, so the neighbour in the same channel lies Channels
    // places back. Comparing adjacent entries would measure the difference between left and right
    // instead.
    for (std::size_t index = sound.Channels; index < sound.Samples.size(); ++index) {
        largest = std::max(largest, std::abs(sound.Samples[index] - sound.Samples[index - sound.Channels]));
    }
    return largest;
}

class VoiceOverPlaythrough : public Playthrough {
protected:
    Pcm Recorded(const std::string& name) const {
        std::ifstream stream(Folder.Path() / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        std::optional<Pcm> sound = DecodeWav(bytes);
        // A non-fatal check, because the fatal kind can't be used in a function that returns a
        // value. The file name tells which recording failed to decode.
        EXPECT_TRUE(sound) << name;
        return sound.value_or(Pcm());
    }

    /// The clips as the scene reports them, each with the seconds between its start and its end.
    std::vector<std::pair<std::string, double>> ClipsHeard() const {
        std::vector<std::pair<std::string, double>> clips;
        // Holds the start of the latest clip only, so a finish line is credited to the last clip
        // started. A clip that never finishes keeps 0 seconds, and a finish before any start is
        // ignored.
        double startedAt = 0;
        for (const Json& line : Lines("log", "info")) {
            const std::string text = line.at("text");
            if (const auto at = text.find("Voice-over clip started: "); at != std::string::npos) {
                startedAt = line.at("t");
                // 25 is the length of "Voice-over clip started: ", so the rest of the line is the
                // clip's name.
                clips.emplace_back(text.substr(at + 25), 0);
            } else if (text.find("Voice-over clip finished: ") != std::string::npos && !clips.empty()) {
                clips.back().second = line.at("t").get<double>() - startedAt;
            }
        }
        return clips;
    }

    std::string In(const std::string& name) const { return (Folder.Path() / name).string(); }
};

TEST_F(VoiceOverPlaythrough, ASentenceRecordedWholeIsHeardInOnePieceWithoutClicks) {
    Run("scene voice_overs\nwait 1\nrecord " + In("whole.wav") + "\ntap Whole\nwait 4\nrecord " + In("rest.wav"));
    const auto clips = ClipsHeard();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_THAT(clips[0].first, HasSubstr("^apple+smoothie^"));

    const Pcm sound = Recorded("whole.wav");
    const std::vector<Span> spans = HeardSpans(sound);
    ASSERT_EQ(spans.size(), 1u);
    // Heard length and logged length may differ by a quarter second either way, since quiet edges
    // of a clip fall below the audible level.
    EXPECT_NEAR(spans[0].Seconds(), clips[0].second, 0.25);
    EXPECT_LT(LargestStep(sound), 0.25f);
}

TEST_F(VoiceOverPlaythrough, ASentenceJoinedFromItsWordsIsHeardInOrderWithoutAGap) {
    Run("scene voice_overs\nwait 1\nrecord " + In("words.wav") + "\ntap WordByWord\nwait 4\nrecord " + In("rest.wav"));
    const auto clips = ClipsHeard();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_THAT(clips[0].first, HasSubstr("^cat^"));
    EXPECT_THAT(clips[1].first, HasSubstr("^dog^"));

    const Pcm sound = Recorded("words.wav");
    const std::vector<Span> spans = HeardSpans(sound);
    ASSERT_EQ(spans.size(), 2u);
    // The pause is the comma's, not a seam's.
    EXPECT_LT(spans[1].Start - spans[0].End, 0.4);
    for (std::size_t index = 0; index < spans.size(); ++index) {
        // Only an upper bound: a word may sound shorter than its clip, but not run on past it.
        EXPECT_LE(spans[index].Seconds(), clips[index].second + 0.25) << clips[index].first;
    }
    EXPECT_LT(LargestStep(sound), 0.25f);
}

TEST_F(VoiceOverPlaythrough, WhileRecordingEachSoundIsReportedInItsGroupAndATapByNameSaysWhereItLanded) {
    Run("scene voice_overs\nwait 1\ntap Whole\nwait 4\nls\nrecord " + In("words.wav") + "\ntap WordByWord\nwait 4");
    const auto clips = ClipsHeard();
    std::vector<std::string> voices;
    for (const Json& line : Report) {
        // The contains check must come first, because at throws on report lines that have no such
        // key.
        if (line.contains("sound") && line.at("group") == "voice") {
            voices.push_back(line.at("sound"));
            EXPECT_GT(line.at("length").get<double>(), 0.2) << line.at("sound");
        }
    }
    // Only what started after the recording began: the second voice-over's two words, not the first one's.
    ASSERT_EQ(voices.size(), 2u);
    // Whole adds at least one clip before the two words, and the log covers it as well. The words
    // are therefore matched from the end of the list.
    ASSERT_GE(clips.size(), 3u);
    EXPECT_THAT(clips[clips.size() - 2].first, HasSubstr(voices[0]));
    EXPECT_THAT(clips.back().first, HasSubstr(voices[1]));

    const auto listed = std::ranges::find_if(
        Report, [](const Json& line) { return line.contains("tappable") && line.at("tappable") == "WordByWord"; });
    const auto tapped = std::ranges::find_if(
        Report, [](const Json& line) { return line.contains("tapped") && line.at("tapped") == "WordByWord"; });
    ASSERT_NE(listed, Report.end());
    ASSERT_NE(tapped, Report.end());
    // The position listed before the tap and the position the tap reports must be the same.
    EXPECT_EQ(tapped->at("at"), listed->at("at"));
}

} // namespace
} // namespace Brindle
