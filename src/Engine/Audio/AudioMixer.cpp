/*
 * Resamples each clip to the mixer's rate, adds the tracks up and limits the sum. A Track pulls
 * blocks from its reader, passes them frame by frame through a four-frame window and interpolates
 * inside it. Change and Stop only record what is wanted; AddTo then moves the gain there step by
 * step, and Mix drops the tracks that have ended. The track list and the tracks in it are shared
 * between threads under _mutex.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/SampleReader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindle {
namespace {

/// A full swing of gain takes 8 ms.
constexpr float GainStep = 1.0f / (0.008f * AudioMixer::Frequency);
constexpr float LimiterKnee = 0.8f;
constexpr float LimiterCeiling = 0.98f;
// The share of the remaining distance covered per frame: about 0.023 here, against 0.00015 for the
// much slower release.
constexpr float LimiterAttack = 1.0f / (0.001f * AudioMixer::Frequency);
constexpr float LimiterRelease = 1.0f / (0.15f * AudioMixer::Frequency);

using Frame = std::array<float, AudioMixer::Channels>;

/// The Catmull-Rom curve between `b` and `c`.
float Interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// Rounds off what the limiter was too slow to catch.
float Saturate(float sample) {
    // A sample of 1.0 exceeds the knee by 0.2 and comes out near 0.945.
    constexpr float room = LimiterCeiling - LimiterKnee;
    const float excess = std::abs(sample) - LimiterKnee;
    return excess <= 0.0f ? sample : std::copysign(LimiterKnee + room * std::tanh(excess / room), sample);
}

} // namespace

/// One clip on its way through the mix.
class AudioMixer::Track {
public:
    Track(TrackId id, const AudioClip& clip, double position, Settings settings)
        : Id(id), Wanted(settings), _reader(clip.OpenReader()), _channels(clip.Channels()),
          _framesPerStep(static_cast<double>(clip.Frequency()) / Frequency),
          // A start in the middle of a wave would click; a start at the beginning must keep its attack.
          _gain(position > 0.0 ? 0.0f : settings.Gain) {
        if (position > 0.0) {
            _reader->Seek(static_cast<int>(position * clip.Frequency()));
        }
        // Three shifts put the first frame in the second slot, where play begins, with silence
        // before it. They read from the reader, so the seek has to come first.
        for (std::size_t index = 1; index < _window.size(); ++index) {
            Shift();
        }
    }

    const TrackId Id;
    Settings Wanted;
    bool IsStopping = false;

    // The window must run empty before the track goes, or the last frames would be cut. Gain can
    // be compared with 0 exactly because the clamp in AddTo lands on the target itself.
    bool HasEnded() const { return _framesPastEnd >= _window.size() || (IsStopping && _gain == 0.0f); }

    void AddTo(std::span<float> samples) {
        const float targetGain = IsStopping ? 0.0f : Wanted.Gain;
        for (std::size_t index = 0; index + Channels <= samples.size() && !HasEnded(); index += Channels) {
            _gain = std::clamp(targetGain, _gain - GainStep, _gain + GainStep);
            for (std::size_t side = 0; side < Channels; ++side) {
                samples[index + side] += _gain * Interpolate(_window[0][side], _window[1][side], _window[2][side],
                                                             _window[3][side], static_cast<float>(_fraction));
            }
            // A 22050 Hz clip at pitch 1 advances 0.5 per output frame, so the window shifts on
            // every second one. Pitch 0 holds the position.
            for (_fraction += _framesPerStep * Wanted.Pitch; _fraction >= 1.0; _fraction -= 1.0) {
                Shift();
            }
        }
    }

private:
    void Shift() { _window = {_window[1], _window[2], _window[3], NextFrame()}; }

    Frame NextFrame() {
        if (_blockOffset == _blockSize && !Refill()) {
            ++_framesPastEnd;
            return {};
        }
        // In mono both indexes below name the same sample, which puts it on both sides. Readers
        // must return whole frames, or the offset would step past _blockSize.
        _blockOffset += _channels;
        return {_block[_blockOffset - _channels], _block[_blockOffset - 1]};
    }

    bool Refill() {
        _blockOffset = 0;
        _blockSize = _reader->Read(_block);
        // Wraps without a gap, as the window still holds the clip's last frames. Once silence has
        // entered it, switching Loop on no longer revives the track. A clip without samples ends
        // here instead of seeking for ever.
        if (_blockSize == 0 && Wanted.Loop && _framesPastEnd == 0) {
            _reader->Seek(0);
            _blockSize = _reader->Read(_block);
        }
        return _blockSize > 0;
    }

    std::unique_ptr<ISampleReader> _reader;
    std::size_t _channels;
    double _framesPerStep;
    float _gain;
    std::array<float, 1024> _block{};
    std::size_t _blockSize = 0;
    std::size_t _blockOffset = 0;
    /// The play position lies `_fraction` of the way from the second of these frames to the third.
    std::array<Frame, 4> _window{};
    double _fraction = 0.0;
    std::size_t _framesPastEnd = 0;
};

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

AudioMixer::TrackId AudioMixer::Start(const AudioClip& clip, double position, Settings settings) {
    // Decoding and seeking come before the lock, so that the device never waits for them.
    auto track = std::make_unique<Track>(++_lastId, clip, position, settings);
    const std::scoped_lock lock(_mutex);
    _tracks.push_back(std::move(track));
    return _lastId;
}

void AudioMixer::Change(TrackId id, Settings settings) {
    const std::scoped_lock lock(_mutex);
    if (Track* track = Find(id)) {
        track->Wanted = settings;
    }
}

void AudioMixer::Stop(TrackId id) {
    const std::scoped_lock lock(_mutex);
    if (Track* track = Find(id)) {
        track->IsStopping = true;
    }
}

void AudioMixer::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::scoped_lock lock(_mutex);
    for (const auto& track : _tracks) {
        track->AddTo(samples);
    }
    std::erase_if(_tracks, [](const auto& track) { return track->HasEnded(); });
    Limit(samples);
}

// Call it with _mutex held, and drop the result before releasing it: Mix may destroy the track.
AudioMixer::Track* AudioMixer::Find(TrackId id) {
    const auto found = std::ranges::find(_tracks, id, [](const auto& track) { return track->Id; });
    return found == _tracks.end() ? nullptr : found->get();
}

void AudioMixer::Limit(std::span<float> samples) {
    for (std::size_t index = 0; index + Channels <= samples.size(); index += Channels) {
        // Both sides share one gain so that the balance holds. Including the knee keeps `wanted`
        // at 1 or below; a peak of 1.6 asks for 0.5.
        const float peak = std::max({std::abs(samples[index]), std::abs(samples[index + 1]), LimiterKnee});
        const float wanted = LimiterKnee / peak;
        _limiterGain += (wanted - _limiterGain) * (wanted < _limiterGain ? LimiterAttack : LimiterRelease);
        samples[index] = Saturate(samples[index] * _limiterGain);
        samples[index + 1] = Saturate(samples[index + 1] * _limiterGain);
    }
}

} // namespace Brindle
