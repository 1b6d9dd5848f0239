/*
 * Controls sounds through Playback records shared with the AudioSystem: the source writes their
 * settings and state, while the system moves Position and marks them Ended when they run out. The
 * clip's record is held both as _clipPlayback and in _playbacks, beside the one-shots. Setters
 * store a value and let ApplySettings copy it to the records. Ended records linger in the list
 * until the next start or Stop.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Global.h"

#include <algorithm>
#include <utility>

namespace Brindle {
namespace {

// Ended is final, because the system drops such records; one set back to Playing would never
// advance or end again.
void ChangeState(std::span<const std::shared_ptr<Playback>> playbacks, PlaybackState state) {
    for (const auto& playback : playbacks) {
        if (playback->State != PlaybackState::Ended) {
            playback->State = state;
        }
    }
}

} // namespace

AudioSource::AudioSource(AudioClip clip, AudioGroup group) : _clip(std::move(clip)), _group(group) {}

// The system holds references of its own, so without this the sounds would play on.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(AudioClip clip) {
    if (clip != _clip) {
        StopClip();
        _clip = std::move(clip);
    }
}

void AudioSource::SetGroup(AudioGroup group) {
    _group = group;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    // Written as a comparison so that NaN becomes 0 too.
    _volume = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch > 0.0f ? std::min(pitch, 4.0f) : 0.0f;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplySettings();
}

void AudioSource::Play() {
    if (IsPaused()) {
        UnPause();
        return;
    }
    // Read before StopClip resets it, so a position set on a stopped source serves one Play only.
    const double position = _startPosition;
    StopClip();
    if (_clip) {
        // Assigned before ApplySettings, which gives Loop only to the playback that _clipPlayback
        // points to.
        _clipPlayback = StartPlayback(_clip, 1.0f, position);
        ApplySettings();
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip) {
        StartPlayback(clip, volumeScale, 0.0);
        ApplySettings();
    }
}

void AudioSource::Pause() {
    ChangeState(_playbacks, PlaybackState::Paused);
}

void AudioSource::UnPause() {
    ChangeState(_playbacks, PlaybackState::Playing);
}

void AudioSource::Stop() {
    StopClip();
    // Clearing the list alone would silence nothing; the system stops a sound when it sees Ended.
    ChangeState(_playbacks, PlaybackState::Ended);
    _playbacks.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_playbacks,
                               [](const auto& playback) { return playback->State == PlaybackState::Playing; });
}

bool AudioSource::IsPaused() const {
    return _clipPlayback && _clipPlayback->State == PlaybackState::Paused;
}

float AudioSource::Position() const {
    return static_cast<float>(ExactPosition());
}

int AudioSource::PositionInSamples() const {
    // Uses the double, since a float near 600 s moves in steps of almost 3 samples at 44100 Hz.
    return static_cast<int>(ExactPosition() * _clip.Frequency());
}

void AudioSource::SetPosition(float seconds) {
    const double position = seconds > 0.0f ? std::min(seconds, _clip.Length()) : 0.0f;
    if (HasClipPlayback()) {
        _clipPlayback->Position = position;
        // Makes the system restart its track; otherwise only the clock would move, not the sound.
        _clipPlayback->HasJumped = true;
    } else {
        _startPosition = position;
    }
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

std::shared_ptr<Playback> AudioSource::StartPlayback(const AudioClip& clip, float volumeScale, double position) {
    std::erase_if(_playbacks, [](const auto& playback) { return playback->State == PlaybackState::Ended; });
    // Born with the source's settings, so that whoever hears of its start hears its group and volume too.
    auto playback = std::make_shared<Playback>(Playback{.Clip = clip,
                                                        .Group = _group,
                                                        .Volume = _mute ? 0.0f : _volume,
                                                        .VolumeScale = volumeScale,
                                                        .Pitch = _pitch,
                                                        .Position = position});
    _playbacks.push_back(playback);
    Global<AudioSystem>().Add(playback);
    return playback;
}

void AudioSource::ApplySettings() {
    for (const auto& playback : _playbacks) {
        playback->Group = _group;
        playback->Volume = _mute ? 0.0f : _volume;
        playback->Pitch = _pitch;
        playback->Loop = _loop && playback == _clipPlayback;
    }
}

void AudioSource::StopClip() {
    if (const std::shared_ptr<Playback> playback = std::exchange(_clipPlayback, nullptr)) {
        playback->State = PlaybackState::Ended;
    }
    _startPosition = 0.0;
}

// The system ends a playback without telling the source, so a pointer that is set does not prove
// that the clip still plays.
bool AudioSource::HasClipPlayback() const {
    return _clipPlayback && _clipPlayback->State != PlaybackState::Ended;
}

double AudioSource::ExactPosition() const {
    return HasClipPlayback() ? _clipPlayback->Position : _startPosition;
}

} // namespace Brindle
