#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class AudioSource;
}

namespace Brindle::Hub {

/// Drives one looping source, and fades it out before each change. While a clip change is under way, pausing, stopping
/// and resuming decide whether the new clip starts.
class AudioSourceControllerScript final : public Component {
public:
    static constexpr float MinVolume = 0;
    static constexpr float MaxVolume = 1;

    explicit AudioSourceControllerScript(AudioSource& source) : _source(source) {}

    /// The task is cancelled when a later clip replaces this one.
    Task<> Play(AudioClip clip, float fadeTime);
    void Play();
    void Stop(float fadeTime);
    void Pause(float fadeTime);
    void PlayOneShot(const AudioClip& clip);

private:
    Task<> ChangeClip(Lifetime routine, AudioClip clip, float fadeTime);
    Task<> FadeOut(Lifetime routine, float fadeTime);
    void Silence(float fadeTime, void (AudioSource::*end)());

    AudioSource& _source;
    Scope _changerRoutine{this};
    bool _isChangingClip = false;
    bool _startsNextClip = true;
};

} // namespace Brindle::Hub
