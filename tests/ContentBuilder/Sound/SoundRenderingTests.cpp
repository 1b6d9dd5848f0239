/*
 * Renders short scores and spoken lines to audio and checks the result by measurement: lengths,
 * loudness in decibels, and the moment at which each word is heard. Score text passes through the
 * parser and the renderer to raw samples, and some tests go on to encode these and play them
 * through clips and the mixer. The tests of the fixture share one speech synthesizer, whose cache
 * lies in the fixture's own folders. The last fixture test runs the content build steps over
 * source files instead, and the closing one checks how text is cleaned before it is spoken.
 */
#include "../ContentFixture.h"
#include "Engine/Audio/AudioMixer.h"
#include "Sound/Mastering.h"
#include "Sound/ScoreRenderer.h"
#include "Sound/SoundSteps.h"
#include "Sound/SpeechEngines.h"

namespace Brindle {
namespace {

// Mean power on a decibel scale where a constant 1.0 is 0: samples of 0.1 have a mean square of
// 0.01 and give -20. Pure silence gives minus infinity, and an empty span divides zero by zero, so
// callers pass at least one sample.
double Decibels(std::span<const float> samples) {
    double power = 0;
    for (const float sample : samples) {
        power += sample * sample;
    }
    return 10 * std::log10(power / static_cast<double>(samples.size()));
}

class SoundRenderingTest : public ContentFixture {
protected:
    // Renders only the first score in the text, so the text must hold at least one.
    Pcm Render(std::string_view text) const { return RenderScore(ParseScores(text, "test").front(), Voices); }

    // Built from Folders, a member of the base class, which is complete before this initializer
    // runs.
    VoiceSynthesizer Voices{Folders.Cache};
};

TEST_F(SoundRenderingTest, ALoopHasItsExactLengthAndRingsOnIntoItsStart) {
    const Pcm sound = Render("loop\npart bell vibraphone\nbell: /4 . . . c5 |");
    EXPECT_EQ(sound.FrameCount(), 88200);
    const std::span samples = sound.Samples;
    // The bar opens with three rests, so sound in the first samples can only be the tail of c5
    // carried round from the end. Without that the start would be far quieter than the end.
    EXPECT_NEAR(Decibels(samples.first(1000)), Decibels(samples.last(1000)), 3);
}

TEST_F(SoundRenderingTest, AStreamedClipSeeksAndLoopsLikeADecodedOne) {
    const Bytes file = EncodeVorbis(Render("loop\nhum 9 110"), 0.1f);
    const AudioClip streamed = AudioClip::FromVorbis("hum", file);
    ASSERT_TRUE(streamed.IsStreamed());
    // Counted per channel: nine seconds at 44100, although the clip holds two channels.
    EXPECT_EQ(streamed.SampleCount(), 9 * 44100);
    const auto mixAcrossTheSeam = [](const AudioClip& clip) {
        AudioMixer mixer;
        // Starts a quarter of a second before the end of the nine seconds. The buffer's 44100
        // floats are 22050 stereo frames, half a second, so the seam falls in its middle.
        mixer.Start(clip, 8.75, {.Loop = true});
        std::vector<float> samples(44100);
        mixer.Mix(samples);
        return samples;
    };
    const std::vector<float> heard = mixAcrossTheSeam(streamed);
    const std::span<const float> samples = streamed.Samples();
    // The second clip is made from the streamed one's own decoded samples, so encoding losses
    // cancel out and the two mixes must agree exactly.
    EXPECT_TRUE(heard == mixAcrossTheSeam(AudioClip::FromSamples("hum", {samples.begin(), samples.end()}, 44100, 2)));
    // The last 22050 floats are the quarter second after the seam; they must be as loud as the
    // clip as a whole.
    EXPECT_NEAR(Decibels(std::span(heard).last(22050)), Decibels(samples), 0.5);
    // Channels are interleaved, so index - 2 is the same channel one frame earlier. A click at the
    // seam would show as a jump between the two.
    for (std::size_t index = 2; index < heard.size(); ++index) {
        ASSERT_NEAR(heard[index], heard[index - 2], 0.01) << index;
    }

    // A file short of even its last byte gives no clip, while one with zeroed bytes inside it must
    // mix to plain silence.
    EXPECT_FALSE(AudioClip::FromVorbis("cut", {file.begin(), file.end() - 1}));
    Bytes damaged = file;
    std::fill_n(damaged.begin() + 100, 500, 0);
    EXPECT_THAT(mixAcrossTheSeam(AudioClip::FromVorbis("damaged", damaged)), ::testing::Each(0));
}

TEST_F(SoundRenderingTest, EachSpokenWordOfASongStartsOnItsTimeAndKeepsItAboveTheMusicInTheWhole) {
    const Score score =
        ParseScores("midi\npart tune flute\npart pad strings volume 60\ntune: @1 /0.5s c5 d5 e5 c5 d5 e5 c5\n"
                    "pad: @0.5 /2s c4+e4+g4 f4+a4+c5\nsay \"Old\" at 1\nsay \"moo\" at 2.5\nsay \"cow\" at 4",
                    "song")
            .front();
    const ScoreLayers layers = RenderScoreLayers(score, Voices);
    const Pcm& words = layers.Words;
    const std::span<const float> wordSamples = words.Samples;
    // Five milliseconds in whole frames: at 44100 Hz that is 220 frames, or 440 samples in stereo.
    const auto window = static_cast<std::size_t>(words.Frequency / 200) * words.Channels;
    // Rounds to a frame before multiplying by the channels, so that the index falls on the first
    // channel of a frame.
    const auto at = [&](double seconds) {
        return static_cast<std::size_t>(std::lround(seconds * words.Frequency)) * words.Channels;
    };
    // A finite floor, because a silent window measures minus infinity.
    double loudest = -200;
    for (std::size_t start = 0; start + window < wordSamples.size(); start += window) {
        loudest = std::max(loudest, Decibels(wordSamples.subspan(start, window)));
    }
    const auto loudFrom = [&](double seconds) {
        // The first 5 ms within 40 dB of the loudest, where an ear would first hear the word.
        for (std::size_t start = at(seconds); start + window < wordSamples.size(); start += window) {
            if (Decibels(wordSamples.subspan(start, window)) > loudest - 40) {
                return static_cast<double>(start) / words.Channels / words.Frequency;
            }
        }
        return -1.0;
    };
    const Pcm whole = RenderScore(score, Voices);
    // Positions worked out from the words are used as indexes into the whole, which holds only if
    // both have the same rate and channels.
    ASSERT_EQ(whole.Frequency, words.Frequency);
    ASSERT_EQ(whole.Channels, words.Channels);
    // Where the whole lines up best with the words alone, searched 100 ms either way.
    const auto shiftInTheWhole = [&](double start) {
        const std::size_t from = at(start);
        const std::size_t length = std::min(at(0.5), wordSamples.size() - from);
        // One millisecond in whole frames, 44 at 44100 Hz, so that a lag never compares one
        // channel with another.
        const auto step = static_cast<std::ptrdiff_t>(words.Frequency / 1000 * words.Channels);
        std::ptrdiff_t best = 0;
        double bestMatch = -1;
        // Multiplies the word with the whole at each of 201 lags; the largest sum marks the best
        // fit. A positive lag means that the word comes later in the whole than alone.
        for (std::ptrdiff_t lag = -100 * step; lag <= 100 * step; lag += step) {
            double match = 0;
            for (std::size_t index = 0; index < length; ++index) {
                // Signed, since a negative lag can reach before the first sample. Positions
                // outside the whole add nothing to the sum.
                const auto position = static_cast<std::ptrdiff_t>(from + index) + lag;
                if (position >= 0 && position < std::ssize(whole.Samples)) {
                    match += wordSamples[from + index] * whole.Samples[static_cast<std::size_t>(position)];
                }
            }
            if (match > bestMatch) {
                std::tie(bestMatch, best) = std::tuple(match, lag);
            }
        }
        return static_cast<double>(best) / words.Channels / words.Frequency;
    };
    for (const ScoreSpeech& word : score.Speeches) {
        // From a moment before, so that a word that came early would show.
        const double heard = loudFrom(word.Start - 0.2);
        EXPECT_GE(heard, word.Start - 0.01) << word.Line.Text;
        EXPECT_LE(heard, word.Start + 0.05) << word.Line.Text;
        EXPECT_LE(std::abs(shiftInTheWhole(heard)), 0.05) << word.Line.Text;
        // The voice stands clear of the instruments while it speaks.
        const std::size_t from = at(heard);
        // The music may end before the word does, so the measured stretch stops at its last
        // sample.
        const std::size_t length = std::min(at(0.3), layers.Music.Samples.size() - from);
        EXPECT_GT(Decibels(wordSamples.subspan(from, length)) -
                      Decibels(std::span(layers.Music.Samples).subspan(from, length)),
                  6)
            << word.Line.Text;
    }
}

TEST_F(SoundRenderingTest, WordsSpokenOverLoudMusicStayAVoiceOversStepAboveIt) {
    // Music as full as a cut scene's, and one line in the middle of it.
    const Score score =
        ParseScores("part lead celesta volume 120\npart pad slow-strings volume 120\npart kit drums volume 110\n"
                    "lead: /8 c5 e5 g5 e5 f5 a5 g5 e5 c5 e5 g5 c6 g5 a5 f5 g5 c5 e5 g5 e5 f5 a5 g5 e5\n"
                    "pad: /1 c4+e4+g4 f3+a3+c4 g3+b3+d4\nkit: /8 ( kick . hat . snare . hat . )x3\n"
                    "say \"Hello! Come and fly with me!\" at 2",
                    "track")
            .front();
    const Pcm whole = RenderScore(score, Voices);
    const std::span<const float> samples = whole.Samples;
    const auto at = [&](double seconds) {
        return static_cast<std::size_t>(std::lround(seconds * whole.Frequency)) * whole.Channels;
    };
    // The second argument of subspan is a length: this measures from 0.3 to 1.8 seconds, before
    // the line at 2, and the next from 2.2 to 3.2, within it.
    const double musicAlone = Decibels(samples.subspan(at(0.3), at(1.5)));
    const double withWords = Decibels(samples.subspan(at(2.2), at(1.0)));
    EXPECT_GT(withWords - musicAlone, VoiceLoudness - MusicLoudness - 4);
}

TEST_F(SoundRenderingTest, VoicesAreTrimmedEquallyLoudAndCached) {
    const std::vector<SpokenLine> lines{{"Banana!", ""}, {"Banana!", "boy"}, {"Banana!", "narrator"}, {"?", "girl"}};
    // The files come back in the order of the lines, which the indexes below rely on.
    const std::vector<Bytes> files = Voices.Synthesize(lines);
    EXPECT_EQ(files[0], files[2]);
    for (const Bytes& file : std::span(files).first(2)) {
        const AudioClip clip = AudioClip::FromVorbis("", file);
        EXPECT_NEAR(clip.Length(), 0.8, 0.3);
        EXPECT_NEAR(Decibels(clip.Samples()), -21, 2);
        // The opening must already be audible, which leading silence would prevent.
        EXPECT_GT(Decibels(clip.Samples().first(clip.Frequency() / 10)), -55);
    }
    EXPECT_FLOAT_EQ(AudioClip::FromVorbis("", files[3]).Length(), 0.1f);

    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", "/nowhere", 1);
    // No program can be found through this PATH, so the four lines must come from the cache, and
    // the new line after them has to fail.
    EXPECT_NO_THROW(Voices.Synthesize(lines));
    EXPECT_THROW(Voices.Synthesize(std::vector<SpokenLine>{{"Mango"}}), std::runtime_error);
    // Restored before the last check, so that an unknown voice is refused with the programs within
    // reach again. The EXPECT macros do not leave the test on failure, so this line is reached
    // either way.
    setenv("PATH", path.c_str(), 1);
    EXPECT_THROW(Voices.Synthesize(std::vector<SpokenLine>{{"Mango", "nobody"}}), std::runtime_error);
}

TEST_F(SoundRenderingTest, SourcesBecomeClipsBesideThemAndMistakesNameTheirFile) {
    const auto steps = [](ContentBuild& build) {
        AddScores(build);
        AddSpokenClips(build);
    };
    Write("farm/song.score", "midi\npart tune flute\ntune: c5\nsay \"cow\" at 2 voice girl");
    // A value is either the text itself or an object with settings. The key is a path beside the
    // source file, so "words/cow" becomes farm/words/cow.
    Write("farm/lines.voice.json", R"({"words/cow": "a brown cow", "fast": {"Text": "a brown cow", "Speed": 2}})");
    Build(steps);
    const AudioClip spoken = AudioClip::Load("farm/words/cow");
    EXPECT_EQ(spoken.Name(), "cow");
    // The same text at speed 2 takes about half as long.
    EXPECT_NEAR(spoken.Length() / AudioClip::Load("farm/fast").Length(), 2, 0.4);
    // The word at 2 seconds, not the single note at the start, decides the length.
    EXPECT_NEAR(AudioClip::Load("farm/song").Length(), 2.5, 0.3);
    EXPECT_TRUE(Assets::HasFile("farm/song.mid"));
    // The recording holds the whole song; nothing apart is written for the words.
    EXPECT_FALSE(Assets::HasFile("farm/song_voice.ogg"));
    EXPECT_FALSE(AudioClip::Load("farm/missing"));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "farm/missing"));

    // Replaces the earlier file, so the second build meets the bad voice; the message must name
    // the file, the entry and the voice.
    Write("farm/lines.voice.json", R"({"moo": {"Text": "Moo", "Voice": "cow"}})");
    EXPECT_THAT([&] { Build(steps); }, ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr(
                                           "farm/lines.voice.json: moo: there is no voice 'cow'")));
}

TEST(SpeakableText, CannotEscapeItsQuotesOrPassForAnOption) {
    // Quotes, brackets and backslashes each turn into a space, which is why five stand before
    // "system" and three before "rm". The leading hyphen and the trailing blanks go.
    EXPECT_EQ(ToSpeakableText("-o \"))(system \\\"rm\")\n"), "o     system   rm");
    // A hyphen inside a word stays, and the curly apostrophe becomes a plain one.
    EXPECT_EQ(ToSpeakableText("Let\u2019s go, T-shirt!"), "Let's go, T-shirt!");
    // A letter it cannot turn into plain text is refused, not dropped, so no word is spoken with a
    // hole in it.
    EXPECT_THROW(ToSpeakableText("caf\u00e9"), std::runtime_error);
}

} // namespace
} // namespace Brindle
