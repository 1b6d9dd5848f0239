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

constexpr float PeakLevel = 12000;
// The model has never heard perfect silence.
constexpr float NoiseLevel = 10;

// The mean of the speech that the model was trained on.
constexpr Cepstrum TypicalMean = {41.00f, -5.29f, -0.12f, 5.09f,  2.48f,  -4.07f, -1.37f,
                                  -1.78f, -5.08f, -2.05f, -6.45f, -1.42f, 1.17f};
constexpr float TypicalMeanFrames = 30;

// Plays the sound slower, which lowers all of its frequencies alike.
std::vector<int16> Stretch(std::span<const float> samples, float warp) {
    float peak = 1e-4f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }

    std::minstd_rand noise;
    std::vector<int16> stretched;
    for (double position = 1; position + 2 < static_cast<double>(samples.size()); position += 1.0 / warp) {
        const auto index = static_cast<std::size_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(index));
        const float a = samples[index - 1], b = samples[index], c = samples[index + 1], d = samples[index + 2];
        const float cubic = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
        const float dither = static_cast<float>(noise() % 2001) / 1000 - 1;
        stretched.push_back(static_cast<int16>(cubic * PeakLevel / peak + dither * NoiseLevel));
    }
    return stretched;
}

// Subtracting the mean removes the microphone's colour. The mean of one short word is also much of the word itself,
// so it is drawn towards the typical one.
void SubtractMean(std::vector<Cepstrum>& frames) {
    for (std::size_t band = 0; band < TypicalMean.size(); ++band) {
        const float typicalFrames = band == 0 ? 0 : TypicalMeanFrames;
        float sum = TypicalMean[band] * typicalFrames;
        for (const Cepstrum& frame : frames) {
            sum += frame[band];
        }
        for (Cepstrum& frame : frames) {
            frame[band] -= sum / (typicalFrames + static_cast<float>(frames.size()));
        }
    }
}

} // namespace

FeatureExtractor::FeatureExtractor(float warp) : _warp(warp) {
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

std::vector<Cepstrum> FeatureExtractor::Extract(std::span<const float> samples) {
    const std::vector<int16> stretched = Stretch(samples, _warp);
    std::vector<Cepstrum> frames(samples.size() * 110 / SpeechSampleRate + 1);
    std::vector<mfcc_t*> rows;
    for (Cepstrum& frame : frames) {
        rows.push_back(frame.data());
    }

    const int16* next = stretched.data();
    std::size_t remaining = stretched.size();
    auto count = static_cast<int32>(rows.size());
    fe_start_stream(_frontEnd.get());
    fe_start_utt(_frontEnd.get());
    fe_process_frames(_frontEnd.get(), &next, &remaining, rows.data(), &count, nullptr);
    frames.resize(count);
    SubtractMean(frames);
    return frames;
}

} // namespace Brindle
