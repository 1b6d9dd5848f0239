/*
 * Converts sound between WAV bytes, float samples and 16-bit samples, and changes its rate.
 * DecodeWav locates the chunks, checks the format and hands each raw number to DecodeSample, while
 * EncodeWav puts a header before the output of ToInt16Bytes. ToMono mixes before it resamples, so
 * the converter handles a single channel. Unusable bytes give an empty result, but a failed rate
 * conversion throws.
 */
#include "Engine/Audio/Pcm.h"

#include "Engine/Audio/FileBytes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include <samplerate.h>

namespace Brindle {
namespace {

constexpr std::uint64_t IntegerEncoding = 1;
constexpr std::uint64_t FloatEncoding = 3;
constexpr std::uint64_t ExtensibleEncoding = 0xFFFE;

void AppendNumber(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

void AppendTag(std::vector<std::uint8_t>& bytes, std::string_view tag) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}

/// A chunk's body, cut short if the file is: writers that stream do not know the size in advance.
std::optional<std::span<const std::uint8_t>> FindChunk(std::span<const std::uint8_t> file, std::string_view tag) {
    // The first chunk follows 12 bytes: "RIFF", a size and "WAVE". The loop condition guarantees a
    // whole chunk header, so the subtraction below cannot wrap.
    for (std::size_t offset = 12; offset + 8 <= file.size();) {
        const std::size_t size = ReadLittleEndian(file, offset + 4, 4);
        if (HasTag(file, offset, tag)) {
            return file.subspan(offset + 8, std::min(size, file.size() - offset - 8));
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        offset += 8 + size + size % 2;
    }
    return std::nullopt;
}

float DecodeSample(std::uint64_t value, std::size_t size, std::uint64_t encoding) {
    if (encoding == FloatEncoding) {
        const auto sample = std::bit_cast<float>(static_cast<std::uint32_t>(value));
        return std::isfinite(sample) ? sample : 0.0f;
    }
    // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 becomes 127/128.
    if (size == 1) {
        return (static_cast<float>(value) - 128.0f) / 128.0f;
    }
    // Moves the sample's sign bit up to bit 31, so one divisor serves every width. The 16-bit
    // value 0x8000 shifts to 0x80000000, which gives -1.
    return static_cast<float>(static_cast<std::int32_t>(value << (32 - 8 * size))) / 2147483648.0f;
}

} // namespace

std::int16_t ToInt16Sample(float sample) {
    // NaN has no integer value to convert to, so it becomes silence.
    return static_cast<std::int16_t>(std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
}

std::vector<std::uint8_t> ToInt16Bytes(std::span<const float> samples) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (const float sample : samples) {
        AppendNumber(bytes, static_cast<std::uint16_t>(ToInt16Sample(sample)), 2);
    }
    return bytes;
}

std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int frequency, int channels) {
    const std::vector<std::uint8_t> data = ToInt16Bytes(samples);
    const std::uint64_t frameSize = 2 * static_cast<std::uint64_t>(channels);
    std::vector<std::uint8_t> file;
    AppendTag(file, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 44 - 8 = 36, plus the data.
    AppendNumber(file, 36 + data.size(), 4);
    AppendTag(file, "WAVEfmt ");
    AppendNumber(file, 16, 4);
    AppendNumber(file, IntegerEncoding, 2);
    AppendNumber(file, channels, 2);
    AppendNumber(file, frequency, 4);
    // Bytes per second: 44100 Hz in stereo is 44100 * 4 = 176400.
    AppendNumber(file, frequency * frameSize, 4);
    AppendNumber(file, frameSize, 2);
    AppendNumber(file, 16, 2);
    AppendTag(file, "data");
    AppendNumber(file, data.size(), 4);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

std::optional<Pcm> DecodeWav(std::span<const std::uint8_t> bytes) {
    const auto format = FindChunk(bytes, "fmt ");
    const auto data = FindChunk(bytes, "data");
    // Requiring 16 bytes of format keeps the fixed reads below in range, the last of which covers
    // bytes 14 and 15.
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE") || !format || format->size() < 16 || !data) {
        return std::nullopt;
    }
    std::uint64_t encoding = ReadLittleEndian(*format, 0, 2);
    // The extensible form keeps the real encoding in the first two bytes of its sub-format, at
    // offset 24, hence the 26 bytes.
    if (encoding == ExtensibleEncoding && format->size() >= 26) {
        encoding = ReadLittleEndian(*format, 24, 2);
    }
    const std::size_t channels = ReadLittleEndian(*format, 2, 2);
    const std::uint64_t frequency = ReadLittleEndian(*format, 4, 4);
    const std::size_t size = ReadLittleEndian(*format, 14, 2) / 8;
    // This also rejects a sample size of 0, which would divide by zero below.
    const bool isKnown = encoding == IntegerEncoding ? size >= 1 && size <= 4 : encoding == FloatEncoding && size == 4;
    if (!isKnown || channels == 0 || frequency < 1000 || frequency > 192000) {
        return std::nullopt;
    }

    // Dividing before multiplying drops an incomplete last frame: 10 bytes of 16-bit stereo give
    // 10 / 4 * 2 = 4 samples.
    Pcm sound{std::vector<float>(data->size() / (size * channels) * channels), static_cast<int>(frequency),
              static_cast<int>(channels)};
    for (std::size_t index = 0; index < sound.Samples.size(); ++index) {
        sound.Samples[index] = DecodeSample(ReadLittleEndian(*data, index * size, size), size, encoding);
    }
    return sound;
}

Pcm ToMono(const Pcm& sound, int frequency) {
    std::vector<float> mono(sound.FrameCount());
    // The bound covers whole frames only. Each sample adds its share to its frame, so 0.5 and 0.1
    // in stereo give 0.3.
    for (std::size_t index = 0; index < mono.size() * sound.Channels; ++index) {
        mono[index / sound.Channels] += sound.Samples[index] / static_cast<float>(sound.Channels);
    }
    if (frequency == sound.Frequency || mono.empty()) {
        return {std::move(mono), frequency, 1};
    }

    const double ratio = static_cast<double>(frequency) / sound.Frequency;
    // Rounds up to leave room for a partial last frame: 1000 frames from 44100 to 48000 Hz come to
    // 1088.4, so 1089 are reserved. Any that the converter leaves unfilled stay silent.
    std::vector<float> converted(static_cast<std::size_t>(std::ceil(static_cast<double>(mono.size()) * ratio)));
    SRC_DATA job{.data_in = mono.data(),
                 .data_out = converted.data(),
                 .input_frames = std::ssize(mono),
                 .output_frames = std::ssize(converted),
                 .src_ratio = ratio};
    if (const int error = src_simple(&job, SRC_SINC_MEDIUM_QUALITY, 1)) {
        throw std::invalid_argument(src_strerror(error));
    }
    return {std::move(converted), frequency, 1};
}

} // namespace Brindle
