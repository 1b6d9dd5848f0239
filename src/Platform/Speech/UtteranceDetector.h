#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Brindle {

inline constexpr int SpeechSampleRate = 16000;

/// A stretch of a recording in which somebody speaks.
struct Utterance {
    std::size_t FirstSample = 0;
    std::size_t EndSample = 0;
    /// The voice's median pitch, in Hz.
    float Pitch = 0;

    bool operator==(const Utterance&) const = default;
};

/// Finds speech in a growing recording. Speech is louder than the room and has a pitch with overtones, which
/// clicks, hiss and beeps lack, and its spectrum changes as it is spoken, where a machine's hum stays the same.
class UtteranceDetector {
public:
    static constexpr std::size_t Bands = 20;
    /// Decibels in each band less the loudest band's, floored: the spectrum's shape, whatever the loudness.
    using Spectrum = std::array<float, Bands>;

    void Append(std::span<const float> samples);

    /// The speech heard so far, if any.
    std::optional<Utterance> Find() const;
    std::span<const float> Samples() const { return _samples; }

private:
    struct Frame {
        float Decibels = 0;
        /// In Hz, or 0 for a frame without one.
        float Pitch = 0;
        Spectrum Shape{};
    };

    /// The frames of the voice and the levels that chose them.
    struct Voiced {
        int First = 0;
        int Last = 0;
        float Peak = 0;
        float Room = 0;
        std::vector<float> Pitches;
    };

    std::optional<Voiced> FindVoiced() const;
    float LargestChange(int first, int last, float level) const;
    float RoomLevel() const;

    std::vector<float> _samples;
    std::vector<Frame> _frames;
};

} // namespace Brindle
