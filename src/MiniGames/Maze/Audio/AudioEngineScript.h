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
