/*
 * Keeps the clock's view of each sound and makes the mixer follow it. Advance brings the tracks up
 * to date, lets the output run and then moves the positions, ending what has played out;
 * UpdateMixer runs again in the audio phase and when pausing changes. Each Entry pairs a playback
 * with the id of the track it steers, if it has one. Ended entries are dropped with or without a
 * mixer.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"

#include <cmath>

namespace Brindle {
namespace {

constexpr float SilentDecibels = -80.0f;

// -20 dB gives 0.1. At the limit the formula would still give 0.0001, hence the explicit zero.
float ToGain(float decibels) {
    return decibels > SilentDecibels ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

} // namespace

AudioSystem::AudioSystem() {
    OnFrame(FramePhase::Platform).Add(*this, [this] { Advance(Time::UnscaledDeltaTime()); });
    OnFrame(FramePhase::Audio).Add(this, &AudioSystem::UpdateMixer);
    Application::OnPauseChanged().Add(this, &AudioSystem::UpdateMixer);
}

void AudioSystem::SetOutput(std::unique_ptr<IAudioOutput> output) {
    // Destroys the old output while its mixer still exists. The track ids are cleared below
    // because a new mixer counts from 1 again, and an old id could steer another sound.
    _output = std::move(output);
    _mixer = _output ? std::make_unique<AudioMixer>() : nullptr;
    for (Entry& entry : _entries) {
        entry.Track.reset();
    }
    if (_output) {
        _output->Start(*_mixer);
    }
}

void AudioSystem::Add(std::shared_ptr<Playback> playback) {
    // No track starts yet, so settings made right after Add, such as Loop, still count from the
    // first sample.
    _entries.push_back({playback});
    _added.Invoke(*playback);
}

const AudioClip& AudioSystem::KeptClip(std::string_view path) {
    const auto found = _keptClips.find(path);
    // A failed load is kept too, so each path is tried only once.
    return found != _keptClips.end() ? found->second : _keptClips.emplace(path, AudioClip::Load(path)).first->second;
}

void AudioSystem::SetDecibels(AudioGroup group, float decibels) {
    _decibels[static_cast<std::size_t>(group)] = decibels;
}

float AudioSystem::Decibels(AudioGroup group) const {
    return _decibels[static_cast<std::size_t>(group)];
}

void AudioSystem::Advance(double seconds) {
    // Sounds may have been started since the last frame's audio phase.
    UpdateMixer();
    if (_output) {
        _output->Advance(seconds);
    }
    for (Entry& entry : _entries) {
        Playback& playback = *entry.Sound;
        if (playback.State != PlaybackState::Playing || Application::IsPaused()) {
            continue;
        }
        const double length = static_cast<double>(playback.Clip.SampleCount()) / playback.Clip.Frequency();
        playback.Position += seconds * playback.Pitch;
        // With a length of 2 s, 2.01 wraps to 0.01. A looping clip of no length ends instead, as
        // fmod by 0 gives NaN.
        if (playback.Loop && length > 0.0) {
            playback.Position = std::fmod(playback.Position, length);
        } else if (playback.Position >= length) {
            playback.State = PlaybackState::Ended;
            // A device lags a little behind the clock, so the track is left to play itself out.
            entry.Track.reset();
        }
    }
}

void AudioSystem::UpdateMixer() {
    if (_mixer) {
        for (Entry& entry : _entries) {
            UpdateTrack(entry);
        }
    }
    // Comes after the loop, which must still see a stopped sound to stop its track.
    std::erase_if(_entries, [](const Entry& entry) { return entry.Sound->State == PlaybackState::Ended; });
}

void AudioSystem::UpdateTrack(Entry& entry) {
    Playback& playback = *entry.Sound;
    const bool isAudible = playback.State == PlaybackState::Playing && !Application::IsPaused();
    // A paused sound gives up its track and later gets a new one at the clock's position, so pauses add no drift.
    if (entry.Track && (!isAudible || playback.HasJumped)) {
        _mixer->Stop(*entry.Track);
        entry.Track.reset();
    }
    // Cleared even while paused, as the next track starts from Position anyway.
    playback.HasJumped = false;
    if (!isAudible) {
        return;
    }
    const AudioMixer::Settings settings{playback.Volume * playback.VolumeScale * Gain(playback.Group), playback.Pitch,
                                        playback.Loop};
    if (entry.Track) {
        _mixer->Change(*entry.Track, settings);
    } else {
        entry.Track = _mixer->Start(playback.Clip, playback.Position, settings);
    }
}

float AudioSystem::Gain(AudioGroup group) const {
    // Master and a group at -6 dB each multiply to about 0.25. Sounds in Master itself take its
    // gain once.
    return ToGain(Decibels(AudioGroup::Master)) * (group == AudioGroup::Master ? 1.0f : ToGain(Decibels(group)));
}

} // namespace Brindle
