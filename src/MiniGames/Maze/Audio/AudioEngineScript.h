#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {
class AudioSource;
}

namespace Brindle::Maze {

/// The maze's own sounds.
struct AudioDatabaseScriptableObject {
    std::vector<AudioClip> Pops;
    AudioClip Whoosh;
    AudioClip ButtonDown;
    AudioClip ButtonUp;
    AudioClip Music;

    static AudioDatabaseScriptableObject Load();
};

/// Plays the effects and the child's own recording, each on its own source so that a pause holds both.
class AudioEngineScript final : public Component {
public:
    /// Overlaps other effects, and ends after the clip's length of real time, paused or not.
    Task<> PlaySFXOneShot(AudioClip clip);
    Task<> PlaySFX(AudioClip clip);
    Task<> PlayVoice(AudioClip clip);
    void PauseSFX();
    void ResumeSFX();
    void StopSFX();
    float SFXPlaybackTime() const;
    float VoicePlaybackTime() const;

private:
    void OnAttach() override;
    /// Ends when the source has stopped at the start or the end of the clip, so a paused source keeps it waiting.
    Task<> Play(AudioClip clip, AudioSource& source);

    AudioSource* _sfxSource = nullptr;
    AudioSource* _voiceSource = nullptr;
};

} // namespace Brindle::Maze

#include "Foundation/Session/IAudioManager.h"

namespace Brindle::Maze {

/// Plays the maze's music where no host gives the scene an audio manager, as when it is opened on its own.
class MazeStandaloneAudioManager final : public Component, public IAudioManager {
public:
    bool BackgroundMusicEnabled() const override { return _musicEnabled; }
    void SetBackgroundMusicEnabled(bool isEnabled) override { _musicEnabled = isEnabled; }
    bool SoundEffectsEnabled() const override { return _effectsEnabled; }
    void SetSoundEffectsEnabled(bool isEnabled) override { _effectsEnabled = isEnabled; }
    Task<> SetBackgroundMusic(AudioClip clip) override;
    Task<> SetAmbientSound(AudioClip) override { return CompletedTask(); }
    void PlaySoundEffect(const AudioClip& clip) override;
    void PauseBackgroundMusic() override;
    void ResumeBackgroundMusic() override;
    void PlayButtonClickSound() override {}

private:
    void OnAttach() override;

    AudioSource* _music = nullptr;
    bool _musicEnabled = true;
    bool _effectsEnabled = true;
};

} // namespace Brindle::Maze
