/*
 * Changes, fades, pauses and stops the sound of one audio source with coroutines that step the
 * volume once a frame. They share the scope _changerRoutine, and resetting it cancels the running
 * one, so two fades do not fight over the volume. Two flags carry a play, pause or stop requested
 * during a clip change to the end of that change.
 */
#include "Hub/Audio/AudioSourceControllerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Brindle::Hub {

Task<> AudioSourceControllerScript::Play(AudioClip clip, float fadeTime) {
    _changerRoutine.Reset();
    // A cancelled change never reaches its last line, which would have cleared the flag.
    _isChangingClip = false;
    return ChangeClip(_changerRoutine, std::move(clip), fadeTime);
}

void AudioSourceControllerScript::Play() {
    _startsNextClip = true;
    // Resetting the routine now would cancel the change and lose the new clip, so the request is
    // only noted.
    if (_isChangingClip) {
        return;
    }
    _changerRoutine.Reset();
    // A cancelled or finished fade leaves the volume below full.
    _source.SetVolume(MaxVolume);
    _source.Play();
}

void AudioSourceControllerScript::Stop(float fadeTime) {
    Silence(fadeTime, &AudioSource::Stop);
}

void AudioSourceControllerScript::Pause(float fadeTime) {
    Silence(fadeTime, &AudioSource::Pause);
}

void AudioSourceControllerScript::PlayOneShot(const AudioClip& clip) {
    _source.PlayOneShot(clip);
}

void AudioSourceControllerScript::Silence(float fadeTime, void (AudioSource::*end)()) {
    if (_isChangingClip) {
        // What plays is fading out already; the new clip is set, and waits for a Play.
        _startsNextClip = false;
        return;
    }
    _changerRoutine.Reset();
    FadeOut(_changerRoutine, fadeTime, end);
}

Task<> AudioSourceControllerScript::ChangeClip(Lifetime routine, AudioClip clip, float fadeTime) {
    _isChangingClip = true;
    _startsNextClip = true;
    if (_source.IsPlaying()) {
        if (_source.Volume() > MinVolume) {
            co_await FadeTo(routine, MinVolume, fadeTime);
        }
        _source.Stop();
    }
    _source.SetClip(std::move(clip));
    _source.SetLoop(true);
    _source.SetVolume(MaxVolume);
    // Read after the fade, so a pause made during it still counts. An empty clip leaves the source
    // silent.
    if (_source.Clip() && _startsNextClip) {
        _source.Play();
    }
    _isChangingClip = false;
}

Task<> AudioSourceControllerScript::FadeOut(Lifetime routine, float fadeTime, void (AudioSource::*end)()) {
    // If Play cancels the fade, the source is neither stopped nor paused.
    co_await FadeTo(routine, MinVolume, fadeTime);
    (_source.*end)();
}

Task<> AudioSourceControllerScript::FadeTo(Lifetime, float target, float duration) {
    // Starting from the current volume lets a new fade take over from an interrupted one without a
    // jump.
    const float start = _source.Volume();
    if (duration <= 0) {
        _source.SetVolume(target);
        co_return;
    }
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // With a duration of 0.5 and a frame of 0.1 s, progress grows by 0.2, so a fade from 1 to
        // 0 goes to 0.8 first. The cap makes the last step land on the target.
        progress = std::min(1.0f, progress + Time::DeltaTime() / duration);
        _source.SetVolume(start + (target - start) * progress);
    }
}

} // namespace Brindle::Hub
