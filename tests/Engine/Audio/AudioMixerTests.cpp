/*
 * Feeds made-up clips to the mixer and examines the frames it returns, one by one. The sound is
 * pulled in blocks by calling the mixer directly, so no device or engine is needed. The left
 * channel is gathered across blocks, which lets a test see a jump at a block's edge as well as
 * inside it.
 */
#include "Engine/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Brindle {
namespace {

AudioClip Sine(double hertz, float level, int frequency, int count) {
    std::vector<float> samples(count);
    for (int index = 0; index < count; ++index) {
        samples[index] = level * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * index / frequency));
    }
    return AudioClip::FromSamples("sine", samples, frequency);
}

// The mix is interleaved stereo, so the left samples sit at the even places. Appending keeps the
// earlier blocks, and the mixer goes on where the last call ended.
void AppendLeftChannel(AudioMixer& mixer, std::size_t frames, std::vector<float>& left) {
    std::vector<float> stereo(frames * 2);
    mixer.Mix(stereo);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        left.push_back(stereo[frame * 2]);
    }
}

TEST(AudioMixer, ResamplesAndLoopsWithoutASeam) {
    AudioMixer mixer;
    // 400 samples at 16000 Hz hold exactly ten cycles of 400 Hz, so the end meets the beginning
    // and a seam could only come from the mixer. Pitch 1.5 turns the tone into 600 Hz.
    mixer.Start(Sine(400, 0.5f, 16000, 400), 0, {.Pitch = 1.5f, .Loop = true});
    std::vector<float> left;
    // Uneven block sizes make the fractional read position carry over from one call to the next.
    for (const std::size_t block : {1, 777, 4000}) {
        AppendLeftChannel(mixer, block, left);
    }
    const AudioClip expected = Sine(600, 0.5f, AudioMixer::Frequency, static_cast<int>(left.size()));
    for (std::size_t index = 3; index < left.size(); ++index) {
        ASSERT_NEAR(left[index], expected.Samples()[index], 0.001) << index;
    }
}

TEST(AudioMixer, StartsChangesAndStopsNeverClick) {
    AudioMixer mixer;
    // The leading zero stands for the silence before the start, so the first mixed frame is
    // checked for a jump too.
    std::vector<float> left{0};
    const auto track = mixer.Start(AudioClip::FromSamples("steady", std::vector(8000, 0.7f), 8000), 0.5, {});
    AppendLeftChannel(mixer, 1000, left);
    EXPECT_FLOAT_EQ(left.back(), 0.7f);
    mixer.Change(track, {.Gain = 0.4f});
    AppendLeftChannel(mixer, 1000, left);
    mixer.Stop(track);
    AppendLeftChannel(mixer, 1000, left);
    EXPECT_EQ(left.back(), 0);
    for (std::size_t index = 1; index < left.size(); ++index) {
        // With at most 0.01 a frame, going from 0.7 to silence has to be spread over 70 frames or
        // more.
        ASSERT_NEAR(left[index], left[index - 1], 0.01) << index;
    }
}

TEST(AudioMixer, APileOfSoundsIsTurnedDownInsteadOfClipped) {
    AudioMixer mixer;
    // Twelve equal sines in step add up to a peak of 12 * 0.5 = 6, far beyond the range of -1 to
    // 1.
    for (int count = 0; count < 12; ++count) {
        mixer.Start(Sine(441, 0.5f, 44100, 8000), 0, {});
    }
    // A looping clip without a single frame has no position to wrap to. It must neither hang the
    // mixer nor disturb the other tracks.
    mixer.Start(AudioClip::Silence("empty", 0), 0, {.Loop = true});
    std::vector<float> left;
    AppendLeftChannel(mixer, 8000, left);
    EXPECT_LT(std::ranges::max(left), 1);
    EXPECT_GT(std::ranges::min(left), -1);
    // A twelfth of a cycle in, a sine is at half its height, where a clipped one would be at the top.
    EXPECT_NEAR(left[7008] / left[7025], 0.5, 0.05);
}

} // namespace
} // namespace Brindle
