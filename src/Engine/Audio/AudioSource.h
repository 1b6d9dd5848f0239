#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioGroup.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace Brindle {

struct Playback;

/// Plays one clip at a time, and any number of one-shots over it. Its state and position follow the engine's unscaled
/// clock, so they are the same with and without a sound device. Disabling or destroying it stops its sounds.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClip clip = {}, AudioGroup group = AudioGroup::Effects);
    ~AudioSource() override;

    /// Whether the clip starts each time the source becomes active.
    bool PlayOnEnable = false;

    const AudioClip& Clip() const { return _clip; }
    /// A different clip stops the one that is playing.
    void SetClip(AudioClip clip);
    AudioGroup Group() const { return _group; }
    void SetGroup(AudioGroup group);
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// The speed of play, clamped to 0..4; 2 is an octave higher.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    /// Starts the clip from its beginning, or continues it if it is paused.
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    /// Pause, UnPause and Stop act on the clip and on the one-shots.
    void Pause();
    void UnPause();
    void Stop();

    /// True from the call of Play or PlayOneShot until the last sound ends; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip; 0 after its end or a stop.
    float Position() const;
    int PositionInSamples() const;
    /// Jumps within the clip. On a stopped source it sets where the next Play starts.
    void SetPosition(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Playback> StartPlayback(const AudioClip& clip, float volumeScale, double position);
    void ApplySettings();
    void StopClip();
    bool HasClipPlayback() const;
    double ExactPosition() const;

    AudioClip _clip;
    AudioGroup _group;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    double _startPosition = 0.0;
    std::shared_ptr<Playback> _clipPlayback;
    /// The clip's playback and the one-shots.
    std::vector<std::shared_ptr<Playback>> _playbacks;
};

} // namespace Brindle
