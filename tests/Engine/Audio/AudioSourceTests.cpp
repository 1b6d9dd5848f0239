/*
 * Compares what an audio source says about its position with what is really heard. Most tests play
 * a ramp whose level gives away the position, step the engine by frames and read either the
 * source's clock or the last sample taken by a recorder. The later tests leave the source aside
 * and read long clips through a sample reader, checking its pieces against the clip decoded whole.
 * Positions count frames, while the readers fill buffers of interleaved values, so the tests
 * multiply by the channel count where the two meet.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SampleReader.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Platform/Headless/MixRecorder.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

AudioClip Steady(float level, float seconds) {
    return AudioClip::FromSamples("steady", std::vector(static_cast<std::size_t>(seconds * 8000), level), 8000);
}

/// One second that climbs from 0 to 0.5, so that a sample tells the position it came from.
AudioClip Ramp() {
    std::vector<float> samples(8000);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // A position of p seconds has the level p / 2, which is what the mix is compared with
        // later.
        samples[index] = static_cast<float>(index) / 16000;
    }
    return AudioClip::FromSamples("ramp", samples, 8000);
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& Source = LoadScene().CreateScript<AudioSource>("Source", Ramp(), AudioGroup::Music);
};

TEST_F(AudioSourceTest, FollowsRealTimeFromPlayToTheEnd) {
    // With the time scale at 0 game time stands still, so progress can only come from real time.
    Time::SetTimeScale(0);
    Source.Play();
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_EQ(Source.PositionInSamples(), 0);
    Step(3, 0.25);
    // Three steps of 0.25 seconds at 8000 samples a second make 6000. The fourth reaches the end,
    // which stops the source and puts it back to 0.
    EXPECT_EQ(Source.PositionInSamples(), 6000);
    Step(1, 0.25);
    EXPECT_FALSE(Source.IsPlaying());
    EXPECT_EQ(Source.Position(), 0);
}

TEST_F(AudioSourceTest, PlayContinuesAfterAPauseAndOtherwiseRestarts) {
    Source.Play();
    Step(1, 0.25);
    Source.Pause();
    // The two seconds spent paused are longer than the clip, so a clock that ran on would have
    // ended it.
    Step(8, 0.25);
    EXPECT_FALSE(Source.IsPlaying());
    Source.Play();
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_EQ(Source.Position(), 0.25f);
    // Playing again without a pause in between starts over, whereas after the pause it went on
    // from 0.25.
    Source.Play();
    EXPECT_EQ(Source.Position(), 0);

    Step(1, 0.25);
    Source.Stop();
    // Stopping gives up the position, so there is no pause left to lift.
    Source.UnPause();
    EXPECT_FALSE(Source.IsPlaying());
    EXPECT_EQ(Source.Position(), 0);
}

TEST_F(AudioSourceTest, PitchLoopAndAStartPositionMoveTheClock) {
    Source.SetPosition(0.25f);
    Source.SetPitch(2);
    Source.SetLoop(true);
    Source.Play();
    Source.PlayOneShot(Steady(0.1f, 1));
    Step(3, 0.25);
    // 0.25 + 3 * 0.25 * 2 = 1.75, which wraps around the one-second clip to 0.75.
    EXPECT_EQ(Source.Position(), 0.75f);
    // Taking the clip away ends the main sound, so only a one-shot that had wrongly looped could
    // keep the source playing.
    Source.SetClip({});
    EXPECT_FALSE(Source.IsPlaying()) << "a one-shot never loops";
    // Without a clip there is nothing to play, and the call leaves the source stopped.
    Source.Play();
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioSourceTest, TheMixMatchesTheClockThroughPausesAndJumps) {
    Source.Play();
    Advance(0.1);
    const MixRecorder recorder;
    const auto expectHeardInStep = [&] {
        Step(3);
        // The tolerance of 0.001 in level is 2 milliseconds on the ramp, so even a small drift
        // between clock and mix would show.
        EXPECT_NEAR(recorder.Sound().Samples.back(), Source.Position() / 2, 0.001);
    };
    expectHeardInStep();
    // Several rounds are needed because an error at each pause may be too small to notice once but
    // would add up.
    for (int round = 0; round < 5; ++round) {
        Source.Pause();
        Step(2);
        EXPECT_EQ(recorder.Sound().Samples.back(), 0);
        Source.UnPause();
        expectHeardInStep();
    }
    Source.SetPosition(0.7f);
    expectHeardInStep();

    Application::SetPaused(true);
    // The pause outlasts what is left of the clip. If the clock went on, the source would have
    // ended and the last check would fail.
    Advance(2);
    EXPECT_EQ(recorder.Sound().Samples.back(), 0);
    Application::SetPaused(false);
    expectHeardInStep();
    EXPECT_TRUE(Source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumesMultiplyAndOnlyLooseSoundsOutliveTheScene) {
    const MixRecorder recorder;
    const auto heard = [&] {
        Step(2);
        return recorder.Sound().Samples.back();
    };
    Source.SetVolume(0.5f);
    Source.PlayOneShot(Steady(0.8f, 5), 0.5f);
    PlaySound(Steady(0.1f, 5));
    // The source gives 0.8 * 0.5 * 0.5 = 0.2, clip level times volume times the one-shot's own
    // scale, and the loose sound adds its 0.1.
    EXPECT_NEAR(heard(), 0.2 + 0.1, 1e-4);
    // -20 decibels is a factor of 0.1. It lowers the source in the Music group and leaves the
    // loose sound, which belongs to Effects.
    SetGroupDecibels(AudioGroup::Music, -20);
    EXPECT_NEAR(heard(), 0.02 + 0.1, 1e-4);
    SetGroupDecibels(AudioGroup::Master, -20);
    EXPECT_NEAR(heard(), 0.002 + 0.01, 1e-4);
    Source.SetMute(true);
    EXPECT_NEAR(heard(), 0.01, 1e-4);
    Source.SetMute(false);
    // The source goes with its scene, so it must not be used from here on. What is still heard is
    // the loose sound at 0.1 * 0.1.
    LoadScene();
    EXPECT_NEAR(heard(), 0.01, 1e-4);
    SetGroupDecibels(AudioGroup::Effects, -80);
    // By arithmetic -80 decibels would leave 0.01 * 0.0001, a tiny rest, but the check asks for
    // exactly 0: this level counts as silence.
    EXPECT_EQ(heard(), 0);
}

TEST_F(AudioSourceTest, ASoundIsAnnouncedWithItsSourcesGroupAndVolumeAsItStarts) {
    std::vector<std::tuple<std::string, AudioGroup, float>> started;
    // The sounds are compared below without a step in between, so the announcement has to come
    // within the call that starts each one.
    Global<AudioSystem>().OnAdded().Add(&Source, [&](const Playback& sound) {
        started.emplace_back(sound.Clip.Name(), sound.Group, sound.Volume * sound.VolumeScale);
    });
    Source.SetVolume(0.5f);
    Source.Play();
    Source.PlayOneShot(Steady(0.1f, 1), 0.5f);
    PlaySound(Steady(0.1f, 1));
    using Started = std::tuple<std::string, AudioGroup, float>;
    EXPECT_THAT(started, ::testing::ElementsAre(Started{"ramp", AudioGroup::Music, 0.5f},
                                                Started{"steady", AudioGroup::Music, 0.25f},
                                                Started{"steady", AudioGroup::Effects, 1.0f}));
}

using ::testing::FloatNear;
using ::testing::Pointwise;
using AudioClipTest = EngineTest;

TEST_F(AudioClipTest, ALongClipIsReadPieceByPieceAsDecodingItWholeGivesIt) {
    const AudioClip music = AudioClip::Load("hub/music");
    const AudioClip click = AudioClip::Load("ui/click");
    ASSERT_TRUE(music.IsStreamed());
    ASSERT_FALSE(click.IsStreamed());
    for (const AudioClip& clip : {music, click}) {
        const std::span<const float> whole = clip.Samples();
        const std::unique_ptr<ISampleReader> reader = clip.OpenReader();
        // Seeks into the middle of the clip, so a reader that ignored the seek would return the
        // wrong passage.
        const int frame = clip.SampleCount() * 2 / 3;
        reader->Seek(frame);
        std::vector<float> piece(3000);
        // A reader may hand over less than was asked for, so the rest is requested until the piece
        // is full. The check for a count above 0 keeps a stuck reader from looping for ever.
        for (std::span<float> rest = piece; !rest.empty();) {
            const std::size_t count = reader->Read(rest);
            ASSERT_GT(count, 0U) << clip.Name();
            rest = rest.subspan(count);
        }
        const auto expected = whole.subspan(static_cast<std::size_t>(frame) * clip.Channels(), piece.size());
        EXPECT_THAT(piece, Pointwise(FloatNear(1e-4f), expected)) << clip.Name();

        reader->Seek(clip.SampleCount());
        // Nothing read is the sign of the end, which the loop in the next test relies on.
        EXPECT_EQ(reader->Read(piece), 0U) << clip.Name();
    }
}

/// The Ogg page that begins at or after `from`, as an offset and a size.
std::pair<std::size_t, std::size_t> PageAfter(const Bytes& file, std::size_t from) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    const std::size_t start = text.find("OggS", from);
    // An Ogg page has a header of 27 bytes whose last one counts the segments. A table with one
    // length for each follows, then the data: two segments of 255 and 10 bytes make 27 + 2 + 265 =
    // 294.
    const std::size_t segments = file.at(start + 26);
    std::size_t size = 27 + segments;
    for (std::size_t index = 0; index < segments; ++index) {
        size += file.at(start + 27 + index);
    }
    return {start, size};
}

TEST_F(AudioClipTest, AGapInALongClipIsSkippedAndTheRestStillPlays) {
    Bytes file = Assets::GetBytes("hub/music.ogg");
    const auto [start, size] = PageAfter(file, file.size() / 2);
    // A whole page goes, header included, so the pages on both sides stay intact and only the
    // sequence has a hole.
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(start),
               file.begin() + static_cast<std::ptrdiff_t>(start + size));
    const AudioClip clip = AudioClip::FromVorbis("gapped", std::move(file));
    ASSERT_TRUE(clip.IsStreamed());

    const std::unique_ptr<ISampleReader> reader = clip.OpenReader();
    std::vector<float> block(4096);
    std::size_t total = 0;
    // The loop ends at the first read of 0, so a reader that reported the gap that way would fall
    // short of the nine tenths asked for below.
    while (const std::size_t count = reader->Read(block)) {
        total += count;
    }
    const auto whole = static_cast<std::size_t>(clip.SampleCount()) * clip.Channels();
    EXPECT_GT(total, whole * 9 / 10);
    EXPECT_LE(total, whole);
}

} // namespace
} // namespace Brindle
