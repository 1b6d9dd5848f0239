#include "Platform/Speech/UtteranceDetector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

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
// A low voice's period is nearly half a frame long, so where its pitch moves fast a frame or two of a vowel can show
// none. That many between pitched frames are still the vowel's.
constexpr int BridgedFrames = 2;
constexpr int LongestConsonantFrames = 25;
constexpr int LongestClosureFrames = 10;
// Spectra this far apart differ in a word, as its formants move and its consonants come and go.
constexpr int ChangeFrames = 4;
// A frame shares samples with its neighbours, so those at the edges of a sound hold its onset or its end.
constexpr int OverlappingFrames = static_cast<int>(FrameLength / FrameStep) - 1;
constexpr float LeastChange = 1;
constexpr float ShapeFloor = -30;
constexpr std::size_t TransformLength = 512;
constexpr float LowestBand = 100;
constexpr float HighestBand = 6000;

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

// In place, radix two.
void Transform(std::array<std::complex<float>, TransformLength>& values) {
    for (std::size_t index = 1, reversed = 0; index < TransformLength; ++index) {
        std::size_t bit = TransformLength >> 1;
        for (; (reversed & bit) != 0; bit >>= 1) {
            reversed ^= bit;
        }
        reversed ^= bit;
        if (index < reversed) {
            std::swap(values[index], values[reversed]);
        }
    }
    for (std::size_t length = 2; length <= TransformLength; length <<= 1) {
        const std::complex<float> turn = std::polar(1.0f, -2 * std::numbers::pi_v<float> / static_cast<float>(length));
        for (std::size_t start = 0; start < TransformLength; start += length) {
            std::complex<float> twiddle = 1;
            for (std::size_t index = 0; index < length / 2; ++index) {
                const std::complex<float> even = values[start + index];
                const std::complex<float> odd = values[start + index + length / 2] * twiddle;
                values[start + index] = even + odd;
                values[start + index + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

// Bands evenly spaced in pitch as the ear hears it, so that a formant's move counts alike low and high.
std::array<std::size_t, UtteranceDetector::Bands + 1> BandEdges() {
    const auto mel = [](float hertz) { return 2595 * std::log10(1 + hertz / 700); };
    std::array<std::size_t, UtteranceDetector::Bands + 1> edges{};
    for (std::size_t band = 0; band <= UtteranceDetector::Bands; ++band) {
        const float position = mel(LowestBand) + (mel(HighestBand) - mel(LowestBand)) * static_cast<float>(band) /
                                                     static_cast<float>(UtteranceDetector::Bands);
        const float hertz = 700 * (std::pow(10.0f, position / 2595) - 1);
        edges[band] = static_cast<std::size_t>(std::lround(hertz * TransformLength / SpeechSampleRate));
    }
    return edges;
}

UtteranceDetector::Spectrum MeasureShape(std::span<const float> frame) {
    static const std::array<std::size_t, UtteranceDetector::Bands + 1> edges = BandEdges();
    std::array<std::complex<float>, TransformLength> values{};
    for (std::size_t index = 0; index < frame.size(); ++index) {
        const float window = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(index) /
                                                    static_cast<float>(frame.size()));
        values[index] = frame[index] * window;
    }
    Transform(values);
    UtteranceDetector::Spectrum shape{};
    for (std::size_t band = 0; band < shape.size(); ++band) {
        float energy = 1e-12f;
        for (std::size_t bin = edges[band]; bin < std::max(edges[band + 1], edges[band] + 1); ++bin) {
            energy += std::norm(values[bin]);
        }
        shape[band] = 10 * std::log10(energy);
    }
    const float loudest = *std::ranges::max_element(shape);
    for (float& decibels : shape) {
        decibels = std::max(decibels - loudest, ShapeFloor);
    }
    return shape;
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
        const bool isLoud = decibels > QuietestVoice;
        _frames.push_back({decibels, isLoud ? MeasurePitch(frame) : 0, isLoud ? MeasureShape(frame) : Spectrum{}});
    }
}

// Judged afresh each time, because the level of the room may only show after the word.
std::optional<Utterance> UtteranceDetector::Find() const {
    const std::optional<Voiced> voiced = FindVoiced();
    if (!voiced) {
        return std::nullopt;
    }
    const float consonantLevel = std::max(voiced->Room + ConsonantOverRoom, voiced->Peak - ConsonantUnderPeak);
    const int count = static_cast<int>(_frames.size());
    const auto withConsonants = [&](int vowel, int direction) {
        int edge = vowel;
        for (int index = vowel; index >= 0 && index < count && std::abs(index - edge) <= LongestClosureFrames &&
                                std::abs(index - vowel) <= LongestConsonantFrames;
             index += direction) {
            edge = _frames[index].Decibels > consonantLevel ? index : edge;
        }
        return edge;
    };
    const int first = withConsonants(voiced->First, -1);
    const int last = withConsonants(voiced->Last, 1);
    if (LargestChange(first, last, consonantLevel) < LeastChange) {
        return std::nullopt;
    }
    return Utterance{static_cast<std::size_t>(first) * FrameStep,
                     static_cast<std::size_t>(last) * FrameStep + FrameLength, Quantile(voiced->Pitches, 0.5f)};
}

std::optional<UtteranceDetector::Voiced> UtteranceDetector::FindVoiced() const {
    Voiced voiced{.Peak = QuietestVoice, .Room = RoomLevel()};
    for (const Frame& frame : _frames) {
        voiced.Peak = frame.Pitch > 0 ? std::max(voiced.Peak, frame.Decibels) : voiced.Peak;
    }
    const float voiceLevel = std::max(voiced.Room + VoiceOverRoom, voiced.Peak - VoiceUnderPeak);
    std::optional<int> first;
    for (int index = 0, run = 0, missed = 0; index < static_cast<int>(_frames.size()); ++index) {
        const Frame& frame = _frames[index];
        if (frame.Decibels <= voiceLevel || (frame.Pitch == 0 && (run == 0 || missed == BridgedFrames))) {
            run = missed = 0;
            continue;
        }
        if (frame.Pitch == 0) {
            ++missed;
            continue;
        }
        run += 1 + std::exchange(missed, 0);
        if (run >= ShortestVowelFrames) {
            first = first.value_or(index + 1 - run);
            voiced.Last = index;
            voiced.Pitches.push_back(frame.Pitch);
        }
    }
    if (!first) {
        return std::nullopt;
    }
    voiced.First = *first;
    return voiced;
}

// The largest difference in shape, in decibels, between two frames from `first` to `last` above `level`. Those at the
// edges are left out, since a sound that starts or stops changes the shape of any frame that holds its edge.
float UtteranceDetector::LargestChange(int first, int last, float level) const {
    float largest = 0;
    for (int index = first + OverlappingFrames; index + ChangeFrames <= last - OverlappingFrames; ++index) {
        const Frame& earlier = _frames[index];
        const Frame& later = _frames[index + ChangeFrames];
        // Frames too quiet for a voice have no shape.
        if (std::min(earlier.Decibels, later.Decibels) <= std::max(level, QuietestVoice)) {
            continue;
        }
        float sum = 0;
        for (std::size_t band = 0; band < Bands; ++band) {
            sum += (earlier.Shape[band] - later.Shape[band]) * (earlier.Shape[band] - later.Shape[band]);
        }
        largest = std::max(largest, std::sqrt(sum / Bands));
    }
    return largest;
}

float UtteranceDetector::RoomLevel() const {
    std::vector<float> levels;
    for (const Frame& frame : _frames) {
        levels.push_back(frame.Decibels);
    }
    return levels.empty() ? 0 : Quantile(std::move(levels), 0.1f);
}

} // namespace Brindle
