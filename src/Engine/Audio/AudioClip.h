#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

class ISampleReader;

/// A sound, as a cheap shared value. A default-made clip is "none": it is false, has length 0 and plays nothing.
/// Compressed clips are decoded only when they are heard; long ones are decoded piece by piece as they play.
class AudioClip {
public:
    AudioClip() = default;

    /// The clip at a content path such as "ui/click", named after the path's last part. A missing or damaged clip
    /// logs an error and gives none.
    static AudioClip Load(std::string_view path);
    /// Takes an Ogg Vorbis file. Gives none if the bytes are something else.
    static AudioClip FromVorbis(std::string name, std::vector<std::uint8_t> bytes);
    /// Takes interleaved samples in -1..1, of one or two channels.
    static AudioClip FromSamples(std::string name, std::vector<float> samples, int frequency, int channels = 1);
    static AudioClip Silence(std::string name, float seconds);
    /// A sound made as it plays, such as a synthesiser's output: each play reads from a cursor of its own that
    /// `open` gives. It has no samples to hand out at once.
    static AudioClip FromStream(std::string name, int frequency, int channels, float seconds,
                                std::function<std::unique_ptr<ISampleReader>()> open);

    explicit operator bool() const { return _data != nullptr; }
    /// Whether both are copies of one clip.
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    /// In seconds.
    float Length() const;
    /// The length in samples of one channel.
    int SampleCount() const;
    int Frequency() const;
    int Channels() const;
    bool IsStreamed() const;

    /// All samples, interleaved, decoded on first use. They stay valid as long as any copy of the clip lives.
    std::span<const float> Samples() const;
    /// A cursor of its own over the clip, which may be handed to another thread.
    std::unique_ptr<ISampleReader> OpenReader() const;

private:
    struct Data;
    const Data& Contents() const;

    std::shared_ptr<Data> _data;
};

} // namespace Brindle
