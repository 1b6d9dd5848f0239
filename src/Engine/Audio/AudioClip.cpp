/*
 * Makes clips from compressed bytes, samples or a custom stream, and hands out readers over them.
 * Copies of a clip share one Data, whose filled field tells where the sound comes from. OpenReader
 * picks the route: the custom stream, a decoder running over the compressed bytes, or a
 * MemoryReader over samples that are decoded once for all copies. After a factory returns, that
 * first decoding is the only change made to Data, and Decoded guards it.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Vorbis.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace Brindle {
namespace {

constexpr float StreamedFromSeconds = 8.0f;

// The clip copy keeps the samples alive as long as the reader, and is declared before _samples
// because the span is taken from it. Building a reader therefore decodes a short compressed clip
// on the spot.
class MemoryReader final : public ISampleReader {
public:
    explicit MemoryReader(AudioClip clip) : _clip(std::move(clip)), _samples(_clip.Samples()) {}

    std::size_t Read(std::span<float> samples) override {
        const std::size_t count = std::min(samples.size(), _samples.size() - _offset);
        std::ranges::copy(_samples.subspan(_offset, count), samples.begin());
        _offset += count;
        return count;
    }

    // Counts in frames while _offset counts in samples: frame 100 of a stereo clip is offset 200.
    // A frame past the end lands at the end, so the next Read returns 0.
    void Seek(int frame) override {
        _offset = std::min(static_cast<std::size_t>(frame) * _clip.Channels(), _samples.size());
    }

private:
    AudioClip _clip;
    std::span<const float> _samples;
    std::size_t _offset = 0;
};

} // namespace

struct AudioClip::Data {
    std::string Name;
    // A positive frequency even without sound keeps Length from dividing by zero: 0 / 44100 is 0.
    SoundFormat Format{44100, 1, 0};
    /// Null for a clip made from samples.
    std::shared_ptr<const std::vector<std::uint8_t>> Compressed;
    std::vector<float> Samples;
    std::once_flag Decoded;
    /// Set for a clip made as it plays.
    std::function<std::unique_ptr<ISampleReader>()> OpenStream;
};

AudioClip AudioClip::Load(std::string_view path) {
    Bytes file = Assets::GetBytes(std::string(path) + ".ogg");
    if (file.empty()) {
        return {};
    }
    // Names the clip by what follows the last slash, so "ui/click" becomes "click". Without a
    // slash, npos plus 1 wraps to 0 and the whole path stays.
    AudioClip clip = FromVorbis(std::string(path.substr(path.rfind('/') + 1)), std::move(file));
    if (!clip) {
        Log::Error("The audio clip " + std::string(path) + " is damaged.");
    }
    return clip;
}

AudioClip AudioClip::FromVorbis(std::string name, std::vector<std::uint8_t> bytes) {
    AudioClip clip;
    if (const std::optional<SoundFormat> format = ProbeVorbis(bytes)) {
        clip._data = std::make_shared<Data>();
        clip._data->Name = std::move(name);
        clip._data->Format = *format;
        clip._data->Compressed = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    }
    return clip;
}

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency, int channels) {
    if (frequency <= 0 || channels < 1 || channels > 2) {
        throw std::invalid_argument("An audio clip needs a positive frequency and one or two channels");
    }
    // Drops an incomplete last frame: 5 stereo samples become 4, which is 2 frames.
    samples.resize(samples.size() - samples.size() % channels);
    AudioClip clip;
    clip._data = std::make_shared<Data>();
    clip._data->Name = std::move(name);
    clip._data->Format = {frequency, channels, static_cast<int>(samples.size()) / channels};
    clip._data->Samples = std::move(samples);
    return clip;
}

AudioClip AudioClip::Silence(std::string name, float seconds) {
    constexpr int frequency = 8000;
    const auto count = static_cast<std::size_t>(std::max(seconds, 0.0f) * frequency);
    return FromSamples(std::move(name), std::vector<float>(count), frequency);
}

AudioClip AudioClip::FromStream(std::string name, int frequency, int channels, float seconds,
                                std::function<std::unique_ptr<ISampleReader>()> open) {
    if (frequency <= 0 || channels < 1 || channels > 2 || !open) {
        throw std::invalid_argument("A streamed clip needs a positive frequency, one or two channels and a source");
    }
    AudioClip clip;
    clip._data = std::make_shared<Data>();
    clip._data->Name = std::move(name);
    clip._data->Format = {frequency, channels, static_cast<int>(std::max(seconds, 0.0f) * frequency)};
    clip._data->OpenStream = std::move(open);
    return clip;
}

// Lets the getters work on a none clip by giving it one shared empty Data.
const AudioClip::Data& AudioClip::Contents() const {
    static const Data none;
    return _data ? *_data : none;
}

const std::string& AudioClip::Name() const {
    return Contents().Name;
}

float AudioClip::Length() const {
    return static_cast<float>(SampleCount()) / static_cast<float>(Frequency());
}

int AudioClip::SampleCount() const {
    return Contents().Format.FrameCount;
}

int AudioClip::Frequency() const {
    return Contents().Format.Frequency;
}

int AudioClip::Channels() const {
    return Contents().Format.Channels;
}

bool AudioClip::IsStreamed() const {
    return Contents().OpenStream || (Contents().Compressed && Length() >= StreamedFromSeconds);
}

std::span<const float> AudioClip::Samples() const {
    if (Contents().Compressed) {
        std::call_once(_data->Decoded, [this] {
            // A reader may deliver less than asked, so reading goes on until the buffer is full or
            // Read returns 0; whatever is left stays silent. Threads that arrive meanwhile wait in
            // call_once.
            _data->Samples.resize(static_cast<std::size_t>(SampleCount()) * Channels());
            const std::unique_ptr<ISampleReader> reader = OpenVorbis(_data->Compressed);
            std::span<float> rest = _data->Samples;
            while (const std::size_t count = rest.empty() ? 0 : reader->Read(rest)) {
                rest = rest.subspan(count);
            }
        });
    }
    return Contents().Samples;
}

std::unique_ptr<ISampleReader> AudioClip::OpenReader() const {
    // Must come first, since IsStreamed is true for these clips too but they have no compressed
    // bytes.
    if (Contents().OpenStream) {
        return _data->OpenStream();
    }
    if (IsStreamed()) {
        return OpenVorbis(_data->Compressed);
    }
    return std::make_unique<MemoryReader>(*this);
}

} // namespace Brindle
