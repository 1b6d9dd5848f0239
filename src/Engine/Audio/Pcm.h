#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Brindle {

/// Uncompressed sound: interleaved samples in -1..1.
struct Pcm {
    std::vector<float> Samples;
    int Frequency = 44100;
    int Channels = 1;

    /// The length in samples of one channel.
    int FrameCount() const { return static_cast<int>(Samples.size()) / Channels; }
    double Seconds() const { return static_cast<double>(FrameCount()) / Frequency; }
};

/// Clamps to -1..1, multiplies by 32767 and truncates toward zero.
std::int16_t ToInt16Sample(float sample);
/// The samples as 16-bit little-endian values.
std::vector<std::uint8_t> ToInt16Bytes(std::span<const float> samples);

/// A 16-bit WAV file with the plain 44-byte header.
std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int frequency, int channels);
/// Reads 8, 16, 24 and 32-bit integer and 32-bit float WAV files. Gives nothing for any other bytes.
std::optional<Pcm> DecodeWav(std::span<const std::uint8_t> bytes);

/// Averages the channels and converts to another rate, filtering out what that rate cannot hold.
Pcm ToMono(const Pcm& sound, int frequency);

} // namespace Brindle
