#pragma once

#include <array>
#include <deque>
#include <memory>
#include <random>
#include <span>
#include <vector>

struct fe_s;

namespace Brindle {

/// One hundredth of a second of sound, as the acoustic model sees it.
using Cepstrum = std::array<float, 13>;

/// Describes speech as if a larger speaker had said it. The acoustic model knows only adults, and a child's shorter
/// throat raises every resonance by much the same factor: the warp.
/// The sound arrives while it is spoken, so each frame is described as soon as its samples are there.
class FeatureExtractor {
public:
    /// `sessionFrames` is how many frames of earlier speech weigh as much as a new utterance's own mean, when the
    /// running mean of each utterance starts from the mean of the speech heard so far; 0 keeps the typical mean.
    FeatureExtractor(float warp, int lookaheadFrames, double sessionFrames = 0, double priorFrames = 30);

    float Warp() const { return _warp; }

    /// Starts a new stretch of sound. The frames come a few behind the sound: each loses the mean of those before it
    /// and of the few after it. The result depends little on the loudness or the microphone.
    std::vector<Cepstrum> Begin(std::span<const float> samples);
    std::vector<Cepstrum> Continue(std::span<const float> samples);
    /// The frames still held back, once the sound has ended. The utterance then counts towards the session's mean.
    std::vector<Cepstrum> Finish();
    const std::array<double, 13>& SessionMean() const { return _sessionMean; }

private:
    std::vector<Cepstrum> TakeFrames(std::span<const float> samples);
    Cepstrum Release();

    float _warp;
    std::size_t _lookaheadFrames;
    std::shared_ptr<fe_s> _frontEnd;
    std::vector<float> _samples;
    double _position = 1;
    std::minstd_rand _noise;
    double _sessionFrames;
    double _priorFrames;
    std::array<double, 13> _sessionMean{};
    std::array<double, 13> _sums{};
    std::array<double, 13> _weights{};
    /// Of the utterance's own frames, without the prior.
    std::array<double, 13> _heardSums{};
    std::size_t _heardFrames = 0;
    std::deque<Cepstrum> _held;
};

} // namespace Brindle
