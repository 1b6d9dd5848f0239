#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"

namespace Brindle {

/// The app's music, ambient loop and sound effects, with the child's two switches.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual bool BackgroundMusicEnabled() const = 0;
    virtual void SetBackgroundMusicEnabled(bool isEnabled) = 0;
    virtual bool SoundEffectsEnabled() const = 0;
    virtual void SetSoundEffectsEnabled(bool isEnabled) = 0;

    /// These fade out what is playing and switch to the clip; none is silence. The task succeeds when the switch is
    /// made, and is cancelled when a later call replaces it. It need not be kept.
    virtual Task<> SetBackgroundMusic(AudioClip clip) = 0;
    virtual Task<> SetAmbientSound(AudioClip clip) = 0;

    virtual void PlaySoundEffect(const AudioClip& clip) = 0;
    virtual void PauseBackgroundMusic() = 0;
    virtual void ResumeBackgroundMusic() = 0;
    virtual void PlayButtonClickSound() = 0;
};

} // namespace Brindle
