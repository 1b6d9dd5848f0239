#pragma once

#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Brindle {

/// Sums clips into one stereo stream. Changes of gain and stops are ramped so that they never click, and a limiter
/// keeps the sum in range. The main thread gives the orders, and one other thread may call Mix.
class AudioMixer {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    using TrackId = std::uint64_t;

    struct Settings {
        float Gain = 1.0f;
        float Pitch = 1.0f;
        bool Loop = false;
    };

    AudioMixer();
    ~AudioMixer();

    /// Starts a track `position` seconds into the clip. It leaves the mix by itself at the clip's end.
    TrackId Start(const AudioClip& clip, double position, Settings settings);
    /// Change and Stop ignore a track that has ended.
    void Change(TrackId id, Settings settings);
    void Stop(TrackId id);

    /// Overwrites `samples` with the next stretch of the mix.
    void Mix(std::span<float> samples);

private:
    class Track;

    Track* Find(TrackId id);
    void Limit(std::span<float> samples);

    std::mutex _mutex;
    std::vector<std::unique_ptr<Track>> _tracks;
    TrackId _lastId = 0;
    float _limiterGain = 1.0f;
};

} // namespace Brindle
