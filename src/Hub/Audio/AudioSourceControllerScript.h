#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class AudioSource;
}

namespace Brindle::Hub {

/// Drives one looping source, and fades it out before each change. A fade belongs to the change or the pause that began
/// it, and ends with it. While a clip change is under way, pausing and stopping decide that the new clip waits, and
/// resuming that it starts.
class AudioSourceControllerScript final : public Component {
public:
    static constexpr float MinVolume = 0;
    static constexpr float MaxVolume = 1;

    explicit AudioSourceControllerScript(AudioSource& source) : _source(source) {}

    AudioSource& Source() const { return _source; }

    /// Fades out what plays, then starts the clip from its beginning. The task succeeds when the clip is set, and is
    /// cancelled when a later clip replaces this one.
    Task<> Play(AudioClip clip, float fadeTime);
    /// Full volume at once: continues a paused clip, or starts the current one.
    void Play();
    void Stop(float fadeTime);
    void Pause(float fadeTime);
    void PlayOneShot(const AudioClip& clip);

    bool IsChangingClip() const { return _isChangingClip; }

private:
    Task<> ChangeClip(Lifetime routine, AudioClip clip, float fadeTime);
    Task<> FadeOut(Lifetime routine, float fadeTime, void (AudioSource::*end)());
    Task<> FadeTo(Lifetime routine, float target, float duration);
    void Silence(float fadeTime, void (AudioSource::*end)());

    AudioSource& _source;
    Scope _changerRoutine{this};
    bool _isChangingClip = false;
    bool _startsNextClip = true;
};

} // namespace Brindle::Hub
