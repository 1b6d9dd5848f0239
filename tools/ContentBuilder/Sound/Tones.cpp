#include "Sound/Tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Brindle {
namespace {

constexpr double Pi = std::numbers::pi;
/// About as loud as an instrument's note.
constexpr double Level = 0.15;
constexpr double CrossFadeSeconds = 0.1;
constexpr double ShortestAttackSeconds = 0.002;

/// Noise through a state-variable band-pass filter whose centre may move.
class BandNoise {
public:
    double Next(double cyclesPerSample) {
        constexpr double damping = 0.7;
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1.0;
        const double g = std::tan(Pi * cyclesPerSample);
        const double band = (_bandState + g * (white - _lowState)) / (1.0 + g * (g + damping));
        _lowState += 2.0 * g * band;
        _bandState = 2.0 * band - _bandState;
        // A lower band is narrower, and would be quieter.
        return band * 0.4 / std::sqrt(cyclesPerSample);
    }

private:
    std::minstd_rand _random;
    double _bandState = 0.0;
    double _lowState = 0.0;
};

double Envelope(const ScoreTone& tone, double time) {
    const double attack = std::max(tone.Attack * tone.Length, ShortestAttackSeconds);
    if (time < attack) {
        return 0.5 - 0.5 * std::cos(Pi * time / attack);
    }
    const double left = (tone.Length - time) / (tone.Length - attack);
    switch (tone.Kind) {
    case ToneKind::Pop: return left * left * left;
    case ToneKind::Noise: return left * left;
    case ToneKind::Sweep: return std::sin(left * Pi / 2);
    case ToneKind::Hum: return std::min(left * 6.0, 1.0);
    }
    return 0.0;
}

double LoopEnvelope(const ScoreTone& tone, double time) {
    const double share = std::clamp(std::min(time, tone.Length + CrossFadeSeconds - time) / CrossFadeSeconds, 0.0, 1.0);
    // Two stretches of noise add up by power, two of the same wave by height.
    return tone.Kind == ToneKind::Noise ? std::sqrt(share) : share;
}

double Wave(ToneKind kind, double phase) {
    const double overtones = 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) + 0.15 * std::sin(4 * phase);
    return std::sin(phase) + (kind == ToneKind::Hum ? overtones : 0.15 * overtones);
}

} // namespace

std::vector<float> SynthesizeTone(const ScoreTone& tone, int frequency, double loopLength) {
    const bool isSteady = loopLength > 0.0 && std::abs(tone.Length - loopLength) < 1e-6;
    std::vector<float> samples(std::lround((tone.Length + (isSteady ? CrossFadeSeconds : 0.0)) * frequency));
    BandNoise noise;
    double phase = 0.0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / frequency;
        // A steady tone makes a whole number of cycles, so that it meets itself in phase.
        const double hertz = isSteady ? std::round(tone.FromHertz * loopLength) / loopLength
                                      : tone.FromHertz * std::pow(tone.ToHertz / tone.FromHertz, time / tone.Length);
        const double value = tone.Kind == ToneKind::Noise ? noise.Next(hertz / frequency) : Wave(tone.Kind, phase);
        const double envelope = isSteady ? LoopEnvelope(tone, time) : Envelope(tone, time);
        samples[index] = static_cast<float>(Level * tone.Gain * envelope * value);
        phase += 2 * Pi * hertz / frequency;
    }
    return samples;
}

} // namespace Brindle
