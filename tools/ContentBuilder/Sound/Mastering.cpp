/*
 * Prepares sounds for the game: it sets their loudness, trims quiet ends and encodes them as Ogg
 * Vorbis. The loudness and trimming functions change the samples in place, and both measure
 * against the peak. EncodeVorbis leaves the sound alone and feeds it in blocks to a VorbisEncoder,
 * which collects the file in memory. Samples are interleaved throughout, so every cut has to fall
 * between whole frames.
 */
#include "Sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <ebur128.h>
#include <vorbis/vorbisenc.h>

namespace Brindle {
namespace {

/// Leaves room for the overshoot that compression adds.
constexpr double HighestPeak = 0.84;

// For amplitudes, not power: 20 dB is a factor of 10, and -6 dB about 0.5.
double ToGain(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

// Gives 0 for an empty or silent sound.
double Peak(const Pcm& sound) {
    float peak = 0.0f;
    for (const float sample : sound.Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double MeasureLoudness(const Pcm& sound) {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(sound.Channels, sound.Frequency, EBUR128_MODE_I));
    if (sound.Channels == 1) {
        // A mono sound plays from both speakers, so it counts twice, which is about 3 dB more than
        // a single channel.
        ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    }
    ebur128_add_frames_float(meter.get(), sound.Samples.data(), sound.FrameCount());
    // The meter needs 0.4 s to say anything.
    const int missingFrames = std::max(sound.Frequency / 2 - sound.FrameCount(), 0);
    // Fills up to half a second: at 44100 Hz, a sound of 10000 frames gets 12050 silent ones. Only
    // the meter sees them.
    const std::vector<float> silence(static_cast<std::size_t>(missingFrames) * sound.Channels);
    ebur128_add_frames_float(meter.get(), silence.data(), missingFrames);
    double loudness = 0.0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

/// Fades the margin before the first audible sample of a range, and returns how many samples lie before the margin.
std::ptrdiff_t FadeMargin(auto first, auto last, const Pcm& sound, double decibels, double margin) {
    // Relative to the peak, so 40 decibels means 1% of it. In a silent sound nothing exceeds the
    // threshold, and all but the margin is cut.
    const double threshold = Peak(sound) * ToGain(-decibels);
    const auto audible = std::find_if(first, last, [&](float sample) { return std::abs(sample) > threshold; });
    // Dividing rounds down to whole frames, which keeps the channels in step. In stereo at 48000
    // Hz, 1000 quiet frames and a margin of 0.01 s keep 480 frames and cut 1040 samples.
    const std::ptrdiff_t quietFrames = (audible - first) / sound.Channels;
    const std::ptrdiff_t keptFrames = std::min<std::ptrdiff_t>(quietFrames, std::lround(margin * sound.Frequency));
    const std::ptrdiff_t cut = (quietFrames - keptFrames) * sound.Channels;
    const std::ptrdiff_t kept = keptFrames * sound.Channels;
    // The gain climbs from 0 to nearly 1 over the first half of the margin, and the second half
    // stays unchanged.
    for (std::ptrdiff_t index = 0; index < kept / 2; ++index) {
        first[cut + index] *= 2.0f * static_cast<float>(index) / static_cast<float>(kept);
    }
    return cut;
}

// Goes through a fixed order: the constructor writes the headers, Write takes the samples, and
// Finish ends the stream and gives away the file, after which the encoder is used up.
class VorbisEncoder {
public:
    VorbisEncoder(int channels, int frequency, float quality) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, frequency, quality) != 0) {
            throw std::runtime_error("Vorbis cannot hold a sound of this format");
        }
        vorbis_analysis_init(&_analysis, &_info);
        vorbis_block_init(&_analysis, &_block);
        // The serial number is fixed, where many programs pick a random one, so that equal sounds
        // give equal files.
        ogg_stream_init(&_stream, 1);
        WriteHeaders();
    }
    // The library's states point to one another, so a copy would share them and free them twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
    ~VorbisEncoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_analysis);
        vorbis_info_clear(&_info);
    }

    /// Writing no samples ends the stream.
    void Write(std::span<const float> samples) {
        const int frames = static_cast<int>(samples.size()) / _info.channels;
        float** planes = vorbis_analysis_buffer(&_analysis, frames);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // Vorbis wants each channel by itself: in stereo, sample 5 goes to channel 1, frame 2.
            planes[index % _info.channels][index / _info.channels] = samples[index];
        }
        vorbis_analysis_wrote(&_analysis, frames);
        while (vorbis_analysis_blockout(&_analysis, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            // The stream copies the packet, whose data lasts only until the next block is
            // analysed.
            ogg_stream_packetin(&_stream, &packet);
        }
    }

    Bytes Finish() {
        Write({});
        FlushPages();
        return std::move(_file);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&_stream, &header);
        }
        vorbis_comment_clear(&comment);
        // The Vorbis format wants the sound to begin on a fresh page, so the headers are flushed
        // before any samples come.
        FlushPages();
    }

    void FlushPages() {
        // Flushing also yields pages that are only partly full, so nothing stays behind at the
        // end.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _file.insert(_file.end(), page.header, page.header + page.header_len);
            _file.insert(_file.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _analysis{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    Bytes _file;
};

} // namespace

void SetLoudness(Pcm& sound, double loudness) {
    const double peak = Peak(sound);
    // Silence has no gain that would help, and dividing by its peak would turn the samples into
    // NaN.
    if (peak == 0.0) {
        return;
    }
    // The smaller gain wins. A sound at -28 LUFS with peak 0.5 would need about 2.0 to reach -22,
    // but gets 0.84 / 0.5 = 1.68 and ends near -23.5. If the meter reports minus infinity, the
    // peak alone decides.
    const auto gain = static_cast<float>(std::min(ToGain(loudness - MeasureLoudness(sound)), HighestPeak / peak));
    for (float& sample : sound.Samples) {
        sample *= gain;
    }
}

void TrimStart(Pcm& sound, double decibels, double margin) {
    std::vector<float>& samples = sound.Samples;
    const std::ptrdiff_t cut = FadeMargin(samples.begin(), samples.end(), sound, decibels, margin);
    samples.erase(samples.begin(), samples.begin() + cut);
}

void TrimEnd(Pcm& sound, double decibels, double margin) {
    std::vector<float>& samples = sound.Samples;
    // Reverse iterators make the last sample the first, so the same function fades towards the
    // end, and its count is what to drop there.
    samples.resize(samples.size() - FadeMargin(samples.rbegin(), samples.rend(), sound, decibels, margin));
}

Bytes EncodeVorbis(const Pcm& sound, float quality) {
    VorbisEncoder encoder(sound.Channels, sound.Frequency, quality);
    // Counts samples, not frames. It is a multiple of one and two channels, so that mono and
    // stereo blocks hold whole frames.
    constexpr std::size_t blockSize = 4096;
    const std::span<const float> samples = sound.Samples;
    // No block is ever empty, which matters because an empty one would end the stream.
    for (std::size_t offset = 0; offset < samples.size(); offset += blockSize) {
        encoder.Write(samples.subspan(offset, std::min(blockSize, samples.size() - offset)));
    }
    return encoder.Finish();
}

} // namespace Brindle
