#include "Platform/Speech/UtteranceDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace Brindle {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

struct Voice {
    float Pitch = 0;
    /// A tone at half the pitch, as a share of the fundamental's strength: a creaky voice.
    float SubHarmonic = 0;
    /// Every other period this much louder, and the rest this much softer.
    float Alternation = 0;
    /// How far, in Hz, the resonance that shapes the overtones swings to each side of 1400 Hz as the word goes on.
    float FormantSwing = 800;
};

// Half a second of silence, a second of a voice with overtones, half a second of silence.
std::vector<float> Speak(const Voice& voice) {
    std::vector<float> samples(2 * SpeechSampleRate);
    for (std::size_t index = SpeechSampleRate / 2; index < 3 * SpeechSampleRate / 2; ++index) {
        const float time = static_cast<float>(index) / SpeechSampleRate;
        const float formant = 1400 + voice.FormantSwing * std::sin(Tau * 1.5f * time);
        float sample = voice.SubHarmonic * std::sin(Tau * voice.Pitch / 2 * time + 0.3f);
        for (int harmonic = 1; harmonic < 12; ++harmonic) {
            const float hertz = voice.Pitch * static_cast<float>(harmonic);
            const float resonance = 1 + 0.7f * std::exp(-std::pow((hertz - formant) / 300, 2.0f));
            sample += resonance * std::sin(Tau * hertz * time) / static_cast<float>(harmonic);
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

// A burst of mains hum has a pitch with overtones, and a period as long as a frame's step, but nothing in it moves.
TEST(UtteranceDetectorTest, HearsNoVoiceInASoundWhoseSpectrumStaysTheSame) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> hiss(-1, 1);
    for (const float level : {0.1f, 0.5f}) {
        std::vector<float> hum(3 * SpeechSampleRate);
        for (std::size_t index = 0; index < hum.size(); ++index) {
            const float time = static_cast<float>(index) / SpeechSampleRate;
            const bool isOn = time > 1 && time < 1.5f;
            const float tones = std::sin(Tau * 100 * time) + std::sin(Tau * 200 * time) + std::sin(Tau * 300 * time);
            hum[index] = level * ((isOn ? tones / 3 : 0) + 0.005f * hiss(random));
        }
        UtteranceDetector detector;
        detector.Append(hum);
        EXPECT_FALSE(detector.Find()) << "mains hum at " << level;
    }

    for (const float pitch : {110.f, 250.f}) {
        UtteranceDetector detector;
        detector.Append(Speak({.Pitch = pitch, .FormantSwing = 0}));
        EXPECT_FALSE(detector.Find()) << "a buzz at " << pitch << " Hz whose resonance never moves";
    }
}

// A deep voice with uneven periods, each ringing through the resonances of a vowel, as a synthetic man's "dog" has:
// some of its frames show no pitch, but the vowel is still one.
TEST(UtteranceDetectorTest, FindsAShortVowelOfADeepVoiceWhosePeriodsVary) {
    constexpr float Jitter[] = {0.08f, -0.1f, 0.02f, 0.1f, -0.07f, -0.02f, 0.09f, -0.1f, 0.05f, -0.04f};
    std::vector<float> word(SpeechSampleRate);
    float pulse = SpeechSampleRate / 4;
    for (std::size_t period = 0; pulse < 0.4f * SpeechSampleRate; ++period) {
        const auto start = static_cast<std::size_t>(pulse);
        for (std::size_t index = start; index < start + SpeechSampleRate / 40; ++index) {
            const float time = static_cast<float>(index - start) / SpeechSampleRate;
            word[index] +=
                0.05f * std::exp(-300 * time) *
                (std::sin(Tau * 600 * time) + 0.6f * std::sin(Tau * 1100 * time) + 0.3f * std::sin(Tau * 2400 * time));
        }
        pulse += SpeechSampleRate / 85.0f * (1 + Jitter[period % std::size(Jitter)]);
    }
    UtteranceDetector detector;
    detector.Append(word);
    const std::optional<Utterance> utterance = detector.Find();
    ASSERT_TRUE(utterance);
    EXPECT_NEAR(utterance->Pitch, 85, 15);
}

// As in a recording: a hiss before the vowel, a resonance that glides through it, a pitch that falls, room noise.
TEST(UtteranceDetectorTest, FindsAWordWhoseFormantsMove) {
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0, 1);
    std::vector<float> word(2 * SpeechSampleRate);
    float phase = 0;
    for (std::size_t index = 0; index < word.size(); ++index) {
        const float time = static_cast<float>(index) / SpeechSampleRate;
        float sample = 0.001f * noise(random);
        if (time > 0.5f && time < 0.6f) {
            sample += 0.02f * noise(random);
        } else if (time >= 0.6f && time < 1.0f) {
            const float progress = (time - 0.6f) / 0.4f;
            const float pitch = 220 - 40 * progress;
            phase += Tau * pitch / SpeechSampleRate;
            const float formants[] = {700 - 400 * progress, 1100 + 1100 * progress};
            for (int harmonic = 1; harmonic * pitch < 4000; ++harmonic) {
                const float hertz = pitch * static_cast<float>(harmonic);
                float resonance = 0.2f;
                for (const float formant : formants) {
                    resonance += std::exp(-std::pow((hertz - formant) / 150, 2.0f));
                }
                sample += 0.1f * resonance * std::sin(phase * static_cast<float>(harmonic)) / std::sqrt(hertz / pitch);
            }
        }
        word[index] = sample;
    }
    UtteranceDetector detector;
    detector.Append(word);
    const std::optional<Utterance> utterance = detector.Find();
    ASSERT_TRUE(utterance);
    EXPECT_NEAR(static_cast<double>(utterance->FirstSample), 0.5 * SpeechSampleRate, 0.03 * SpeechSampleRate);
    EXPECT_NEAR(static_cast<double>(utterance->EndSample), 1.0 * SpeechSampleRate, 0.05 * SpeechSampleRate);
    EXPECT_NEAR(utterance->Pitch, 200, 15);
}

} // namespace
} // namespace Brindle
