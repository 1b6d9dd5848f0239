#include "Platform/Speech/FeatureExtractor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Brindle {
namespace {

// A steady voiced sound whose resonance lies at `formant` Hz: one second, at 16 kHz.
std::vector<float> Vowel(float formant) {
    std::vector<float> samples(16000);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / 16000;
        float sample = 0;
        for (float harmonic = 120; harmonic < 6000; harmonic += 120) {
            const float distance = (harmonic - formant) / 400;
            sample +=
                0.05f * std::exp(-distance * distance) * std::sin(2 * std::numbers::pi_v<float> * harmonic * time);
        }
        samples[index] = sample;
    }
    return samples;
}

// How far the frames of one utterance, with their mean removed, lie from zero on average: what is left of the
// speaker's and the microphone's colour.
double LeftOverColour(FeatureExtractor& features, const std::vector<float>& sound) {
    std::vector<Cepstrum> frames = features.Begin(sound);
    for (const Cepstrum& frame : features.Finish()) {
        frames.push_back(frame);
    }
    double total = 0;
    for (std::size_t band = 1; band < 13; ++band) {
        double sum = 0;
        for (const Cepstrum& frame : frames) {
            sum += frame[band];
        }
        total += std::abs(sum / static_cast<double>(frames.size()));
    }
    return total;
}

double Distance(const std::array<double, 13>& a, const std::array<double, 13>& b) {
    double total = 0;
    for (std::size_t band = 1; band < 13; ++band) {
        total += std::abs(a[band] - b[band]);
    }
    return total;
}

TEST(FeatureExtractorTest, LearnsTheSpeakersColourFromHerUtterancesButKeepsTheTypicalOneWithoutASession) {
    const std::vector<float> vowel = Vowel(700);
    FeatureExtractor session(1, 10, 300);
    FeatureExtractor typical(1, 10, 0);
    const double first = LeftOverColour(session, vowel);
    EXPECT_DOUBLE_EQ(LeftOverColour(typical, vowel), first);
    for (int utterance = 0; utterance < 12; ++utterance) {
        LeftOverColour(session, vowel);
        EXPECT_DOUBLE_EQ(LeftOverColour(typical, vowel), first);
    }
    EXPECT_LT(LeftOverColour(session, vowel), first / 4);
}

// A television, or a long noise, is heard as an utterance too: it may move the speaker's mean only a bounded share of
// the way, whatever its length.
TEST(FeatureExtractorTest, MovesTheSpeakersMeanByABoundedShareForEachUtterance) {
    FeatureExtractor features(1, 10, 300);
    for (int utterance = 0; utterance < 20; ++utterance) {
        LeftOverColour(features, Vowel(700));
    }
    const std::array<double, 13> before = features.SessionMean();

    std::vector<float> television;
    for (int second = 0; second < 8; ++second) {
        const std::vector<float> other = Vowel(2500);
        television.insert(television.end(), other.begin(), other.end());
    }
    FeatureExtractor other(1, 10, 1e-6);
    LeftOverColour(other, television);
    LeftOverColour(features, television);
    const double share = Distance(features.SessionMean(), before) / Distance(other.SessionMean(), before);
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.34);
}

} // namespace
} // namespace Brindle
