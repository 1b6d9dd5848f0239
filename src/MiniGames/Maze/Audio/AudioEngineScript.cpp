/*
 * Plays clips on one source for effects and one for voice, and lets callers await the end. PlaySFX
 * and PlayVoice watch the state of their source, while PlaySFXOneShot waits a fixed time. Both
 * sources are made in OnAttach, so the component must be attached before anything is played,
 * paused or measured.
 */
#include "MiniGames/Maze/Audio/AudioEngineScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/CDebug.h"

#include <cmath>

namespace Brindle::Maze {

AudioDatabaseScriptableObject AudioDatabaseScriptableObject::Load() {
    return {.Pops = {AudioClip::Load("maze/pop1"), AudioClip::Load("maze/pop2"), AudioClip::Load("maze/pop3")},
            .Whoosh = AudioClip::Load("maze/whoosh"),
            .ButtonDown = AudioClip::Load("maze/button_down"),
            .ButtonUp = AudioClip::Load("maze/button_up"),
            .Music = AudioClip::Load("maze/music")};
}

void AudioEngineScript::OnAttach() {
    _sfxSource = &Object().CreateChild("Effects").AddComponent<AudioSource>(AudioClip(), AudioGroup::Effects);
    _voiceSource = &Object().CreateChild("Voice").AddComponent<AudioSource>(AudioClip(), AudioGroup::Voice);
}

Task<> AudioEngineScript::PlaySFXOneShot(AudioClip clip) {
    _sfxSource->PlayOneShot(clip);
    // Drops the part below a millisecond: a clip of 1.2345 seconds gives 1234, so the wait is
    // 1.234 seconds.
    const double milliseconds = std::trunc(static_cast<double>(clip.Length()) * 1000);
    co_await Delay(milliseconds / 1000, TimeBase::Real);
}

Task<> AudioEngineScript::PlaySFX(AudioClip clip) {
    return Play(std::move(clip), *_sfxSource);
}

Task<> AudioEngineScript::PlayVoice(AudioClip clip) {
    return Play(std::move(clip), *_voiceSource);
}

Task<> AudioEngineScript::Play(AudioClip clip, AudioSource& source) {
    // An empty clip ends the task at once and leaves the source's present clip alone.
    if (!clip) {
        CDebug::LogWarning("_audioSource.clip == null");
        co_return;
    }
    source.SetClip(clip);
    source.Play();
    const float length = clip.Length();
    co_await WaitUntil(this, [&source, length] {
        const float position = source.Position();
        // Having stopped is not enough: with a clip of 2 seconds, a source halted at 0.8 keeps the
        // caller waiting, and one at 0 or 2 lets it go on.
        return !source.IsPlaying() && !source.IsPaused() && (position <= 0 || position >= length);
    });
}

void AudioEngineScript::PauseSFX() {
    _sfxSource->Pause();
    _voiceSource->Pause();
}

void AudioEngineScript::ResumeSFX() {
    _sfxSource->UnPause();
    _voiceSource->UnPause();
}

void AudioEngineScript::StopSFX() {
    _sfxSource->Stop();
    _voiceSource->Stop();
}

float AudioEngineScript::SFXPlaybackTime() const {
    return _sfxSource->Position();
}

float AudioEngineScript::VoicePlaybackTime() const {
    return _voiceSource->Position();
}

} // namespace Brindle::Maze
