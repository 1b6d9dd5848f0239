#include "Platform/Speech/UtteranceDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Brindle {
namespace {

struct Voice {
    float Pitch = 0;
    /// A tone at half the pitch, as a share of the fundamental's strength: a creaky voice.
    float SubHarmonic = 0;
    /// Every other period this much louder, and the rest this much softer.
    float Alternation = 0;
};

// Half a second of silence, a second of a voice with overtones, half a second of silence.
std::vector<float> Speak(const Voice& voice) {
    constexpr float Tau = 2 * std::numbers::pi_v<float>;
    std::vector<float> samples(2 * SpeechSampleRate);
    for (std::size_t index = SpeechSampleRate / 2; index < 3 * SpeechSampleRate / 2; ++index) {
        const float time = static_cast<float>(index) / SpeechSampleRate;
        float sample = voice.SubHarmonic * std::sin(Tau * voice.Pitch / 2 * time + 0.3f);
        for (int harmonic = 1; harmonic < 12; ++harmonic) {
            sample += std::sin(Tau * voice.Pitch * static_cast<float>(harmonic) * time) / static_cast<float>(harmonic);
        }
        const bool isLoud = static_cast<long>(time * voice.Pitch) % 2 == 1;
        samples[index] = 0.1f * sample * (isLoud ? 1 + voice.Alternation : 1 - voice.Alternation);
    }
    return samples;
}

// The warps trust the pitch to tell a child from an adult, so half of it would shut a child out of them.
TEST(UtteranceDetectorTest, ReadsAVoicesPitchAndNotHalfOfItWhenItsPeriodsDiffer) {
    for (const float pitch : {110.f, 200.f, 300.f, 400.f}) {
        for (const Voice& voice : {Voice{pitch}, Voice{pitch, 0.5f}, Voice{pitch, 0, 0.4f}}) {
            UtteranceDetector detector;
            detector.Append(Speak(voice));
            const std::optional<Utterance> utterance = detector.Find();
            ASSERT_TRUE(utterance) << pitch;
            EXPECT_NEAR(utterance->Pitch, pitch, 0.05 * pitch)
                << "sub-harmonic " << voice.SubHarmonic << ", alternation " << voice.Alternation;
            EXPECT_NEAR(static_cast<double>(utterance->FirstSample), SpeechSampleRate / 2, 0.05 * SpeechSampleRate);
            EXPECT_NEAR(static_cast<double>(utterance->EndSample), 3 * SpeechSampleRate / 2, 0.05 * SpeechSampleRate);
        }
    }
}

} // namespace
} // namespace Brindle
