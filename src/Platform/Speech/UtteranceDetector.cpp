#include "Platform/Speech/UtteranceDetector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindle {
namespace {

constexpr std::size_t FrameStep = SpeechSampleRate / 100;
constexpr std::size_t FrameLength = 3 * FrameStep;

constexpr float QuietestVoice = -62;
constexpr float VoiceOverRoom = 9;
constexpr float VoiceUnderPeak = 22;
constexpr float ConsonantOverRoom = 5;
constexpr float ConsonantUnderPeak = 35;
constexpr int ShortestVowelFrames = 5;
constexpr int LongestConsonantFrames = 25;
constexpr int LongestClosureFrames = 10;

// The level above the hum of mains and fans, which say nothing about speech.
float MeasureDecibels(std::span<const float> frame) {
    float energy = 0;
    float filtered = 0;
    for (std::size_t index = 1; index < frame.size(); ++index) {
        filtered = 0.9f * filtered + frame[index] - frame[index - 1];
        energy += filtered * filtered;
    }
    return 10 * std::log10(energy / static_cast<float>(frame.size()) + 1e-9f);
}

// Each sample of a single tone is the same multiple of the sum of its neighbours. A voice has overtones.
bool IsPureTone(std::span<const float> samples) {
    double energy = 0;
    double curvature = 0;
    double product = 0;
    for (std::size_t index = 1; index + 1 < samples.size(); ++index) {
        const double bend = samples[index - 1] - 2 * samples[index] + samples[index + 1];
        energy += samples[index] * samples[index];
        curvature += bend * bend;
        product += bend * samples[index];
    }
    return product * product > 0.97 * energy * curvature;
}

// The YIN method, at a quarter of the sample rate.
float MeasurePitch(std::span<const float> frame) {
    constexpr std::size_t Decimation = 4;
    constexpr std::size_t Rate = SpeechSampleRate / Decimation;
    constexpr std::size_t ShortestPeriod = Rate / 600;
    constexpr std::size_t LongestPeriod = Rate / 75;
    constexpr float MostAperiodicity = 0.35f;

    std::array<float, FrameLength / Decimation> low{};
    for (std::size_t index = 0; index < FrameLength; ++index) {
        low[index / Decimation] += frame[index];
    }

    if (IsPureTone(low)) {
        return 0;
    }

    float total = 0;
    float best = MostAperiodicity;
    std::size_t bestPeriod = 0;
    for (std::size_t period = 1; period <= LongestPeriod; ++period) {
        float difference = 0;
        for (std::size_t index = 0; index < low.size() - LongestPeriod; ++index) {
            const float step = low[index] - low[index + period];
            difference += step * step;
        }
        total += difference;
        const float aperiodicity = total > 0 ? difference * static_cast<float>(period) / total : 1;
        if (period >= ShortestPeriod && aperiodicity < best) {
            best = aperiodicity;
            bestPeriod = period;
        } else if (bestPeriod != 0) {
            break;
        }
    }
    return bestPeriod == 0 ? 0 : static_cast<float>(Rate) / static_cast<float>(bestPeriod);
}

float Quantile(std::vector<float> values, float share) {
    const auto chosen = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<float>(values.size()));
    std::ranges::nth_element(values, chosen);
    return *chosen;
}

} // namespace

void UtteranceDetector::Append(std::span<const float> samples) {
    _samples.insert(_samples.end(), samples.begin(), samples.end());
    while (_frames.size() * FrameStep + FrameLength <= _samples.size()) {
        const std::span<const float> frame = Samples().subspan(_frames.size() * FrameStep, FrameLength);
        const float decibels = MeasureDecibels(frame);
        _frames.push_back({decibels, decibels > QuietestVoice ? MeasurePitch(frame) : 0});
    }
}

// Judged afresh each time, because the level of the room may only show after the word.
std::optional<Utterance> UtteranceDetector::Find() const {
    float peak = QuietestVoice;
    for (const Frame& frame : _frames) {
        peak = frame.Pitch > 0 ? std::max(peak, frame.Decibels) : peak;
    }
    const float room = RoomLevel();
    const float voiceLevel = std::max(room + VoiceOverRoom, peak - VoiceUnderPeak);
    const int count = static_cast<int>(_frames.size());

    std::optional<int> first;
    int last = 0;
    std::vector<float> pitches;
    for (int index = 0, run = 0; index < count; ++index) {
        const Frame& frame = _frames[index];
        run = frame.Pitch > 0 && frame.Decibels > voiceLevel ? run + 1 : 0;
        if (run >= ShortestVowelFrames) {
            first = first.value_or(index + 1 - run);
            last = index;
            pitches.push_back(frame.Pitch);
        }
    }
    if (!first) {
        return std::nullopt;
    }

    const float consonantLevel = std::max(room + ConsonantOverRoom, peak - ConsonantUnderPeak);
    const auto withConsonants = [&](int vowel, int direction) {
        int edge = vowel;
        for (int index = vowel; index >= 0 && index < count && std::abs(index - edge) <= LongestClosureFrames &&
                                std::abs(index - vowel) <= LongestConsonantFrames;
             index += direction) {
            edge = _frames[index].Decibels > consonantLevel ? index : edge;
        }
        return static_cast<std::size_t>(edge) * FrameStep;
    };
    return Utterance{withConsonants(*first, -1), withConsonants(last, 1) + FrameLength, Quantile(pitches, 0.5f)};
}

float UtteranceDetector::RoomLevel() const {
    std::vector<float> levels;
    for (const Frame& frame : _frames) {
        levels.push_back(frame.Decibels);
    }
    return levels.empty() ? 0 : Quantile(std::move(levels), 0.1f);
}

} // namespace Brindle
