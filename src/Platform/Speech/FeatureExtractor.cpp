#include "Platform/Speech/FeatureExtractor.h"

#include "Platform/Speech/UtteranceDetector.h"

#include <sphinxbase/fe.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace Brindle {
namespace {

// The scale is fixed rather than set by the loudest sample, because each frame is described before the louder ones
// after it are heard. Full scale lands inside 16 bits.
constexpr float FullScale = 24000;
// The model has never heard perfect silence. One step of 16 bits leaves a quiet voice far above it.
constexpr float NoiseLevel = 1;

// The mean of the speech that the model was trained on.
constexpr Cepstrum TypicalMean = {41.00f, -5.29f, -0.12f, 5.09f,  2.48f,  -4.07f, -1.37f,
                                  -1.78f, -5.08f, -2.05f, -6.45f, -1.42f, 1.17f};
// Subtracting the mean removes the microphone's colour. The mean of one short word is also much of the word itself,
// so it is drawn towards a prior: the typical one, or the speaker's own. The loudness has no typical value.
// A television or a long noise moves the speaker's mean no further than this much speech would.
constexpr std::size_t LongestSessionStep = 150;

} // namespace

FeatureExtractor::FeatureExtractor(float warp, int lookaheadFrames, double sessionFrames, double priorFrames)
    : _warp(warp), _lookaheadFrames(static_cast<std::size_t>(std::max(lookaheadFrames, 0))),
      _sessionFrames(std::max(sessionFrames, 0.0)), _priorFrames(std::max(priorFrames, 0.0)) {
    std::ranges::copy(TypicalMean, _sessionMean.begin());
    // Fewer frames a second undo the slowing down. The filter bank is the one the model was trained with.
    const std::string frameRate = std::to_string(std::lround(100 / warp));
    cmd_ln_t* settings =
        cmd_ln_init(nullptr, fe_get_args(), TRUE, "-frate", frameRate.c_str(), "-lowerf", "130", "-upperf", "6800",
                    "-nfilt", "25", "-transform", "dct", "-lifter", "22", "-remove_silence", "no", nullptr);
    _frontEnd.reset(fe_init_auto_r(settings), fe_free);
    cmd_ln_free_r(settings);
    if (!_frontEnd) {
        throw std::runtime_error("Cannot set up the speech front end");
    }
}

std::vector<Cepstrum> FeatureExtractor::Begin(std::span<const float> samples) {
    _samples.clear();
    _held.clear();
    _position = 1;
    _noise.seed();
    _heardSums = {};
    _heardFrames = 0;
    for (std::size_t band = 0; band < _sessionMean.size(); ++band) {
        _weights[band] = band == 0 ? 0 : _priorFrames;
        _sums[band] = _sessionMean[band] * _weights[band];
    }
    fe_start_stream(_frontEnd.get());
    fe_start_utt(_frontEnd.get());
    return Continue(samples);
}

// Each frame loses the mean of the frames up to a few after it, so that the result does not depend on how the sound
// was cut into pieces.
std::vector<Cepstrum> FeatureExtractor::Continue(std::span<const float> samples) {
    std::vector<Cepstrum> released;
    for (const Cepstrum& frame : TakeFrames(samples)) {
        for (std::size_t band = 0; band < frame.size(); ++band) {
            _sums[band] += frame[band];
            _heardSums[band] += frame[band];
            ++_weights[band];
        }
        ++_heardFrames;
        _held.push_back(frame);
        if (_held.size() > _lookaheadFrames) {
            released.push_back(Release());
        }
    }
    return released;
}

std::vector<Cepstrum> FeatureExtractor::Finish() {
    std::vector<Cepstrum> released;
    while (!_held.empty()) {
        released.push_back(Release());
    }
    // Each utterance moves the speaker's mean by a bounded share of the way to its own.
    if (_sessionFrames > 0 && _heardFrames > 0) {
        const double weight = static_cast<double>(std::min(_heardFrames, LongestSessionStep));
        const double share = weight / (weight + _sessionFrames);
        for (std::size_t band = 0; band < _sessionMean.size(); ++band) {
            _sessionMean[band] += share * (_heardSums[band] / static_cast<double>(_heardFrames) - _sessionMean[band]);
        }
    }
    _heardFrames = 0;
    return released;
}

Cepstrum FeatureExtractor::Release() {
    Cepstrum frame = _held.front();
    _held.pop_front();
    for (std::size_t band = 0; band < frame.size(); ++band) {
        frame[band] -= static_cast<float>(_sums[band] / _weights[band]);
    }
    return frame;
}

// Plays the sound slower, which lowers all of its frequencies alike, and describes the frames that are complete.
std::vector<Cepstrum> FeatureExtractor::TakeFrames(std::span<const float> samples) {
    _samples.insert(_samples.end(), samples.begin(), samples.end());
    std::vector<int16> stretched;
    for (; _position + 2 < static_cast<double>(_samples.size()); _position += 1.0 / _warp) {
        const auto index = static_cast<std::size_t>(_position);
        const auto t = static_cast<float>(_position - static_cast<double>(index));
        const float a = _samples[index - 1], b = _samples[index], c = _samples[index + 1], d = _samples[index + 2];
        const float cubic = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
        const float dither = static_cast<float>(_noise() % 2001) / 1000 - 1;
        stretched.push_back(static_cast<int16>(std::clamp(cubic, -1.0f, 1.0f) * FullScale + dither * NoiseLevel));
    }

    std::vector<Cepstrum> frames;
    const int16* next = stretched.data();
    std::size_t remaining = stretched.size();
    while (remaining > 0) {
        constexpr int32 Batch = 16;
        std::array<Cepstrum, Batch> batch{};
        std::array<mfcc_t*, Batch> rows{};
        for (int32 index = 0; index < Batch; ++index) {
            rows[index] = batch[index].data();
        }
        int32 count = Batch;
        const std::size_t before = remaining;
        fe_process_frames(_frontEnd.get(), &next, &remaining, rows.data(), &count, nullptr);
        frames.insert(frames.end(), batch.begin(), batch.begin() + count);
        if (count == 0 && remaining == before) {
            break;
        }
    }
    return frames;
}

} // namespace Brindle
