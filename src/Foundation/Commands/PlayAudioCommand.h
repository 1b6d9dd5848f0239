#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Foundation/Commands/TimedCommands.h"

namespace Brindle {

/// A source with a playing flag, so that clips which follow one another on it can be paused and resumed as one.
class AudioSourceContainer {
public:
    enum class State { Playing, Paused };

    /// Does not touch the source.
    explicit AudioSourceContainer(AudioSource& audioSource, State state = State::Playing)
        : _audioSource(audioSource), _isPlaying(state == State::Playing) {}

    /// Null once the source has been destroyed.
    AudioSource* Source() const { return _audioSource.Get(); }

    bool IsPlaying() const { return _isPlaying; }
    /// Also pauses or resumes the source.
    void SetIsPlaying(bool isPlaying);

private:
    Handle<AudioSource> _audioSource;
    bool _isPlaying;
};

/// Plays a clip to its end. It does not complete while its container is paused.
class PlayAudioCommand : public SceneTickingCommand {
public:
    PlayAudioCommand(AudioClip clip, AudioSource& audioSource);
    PlayAudioCommand(AudioClip clip, std::shared_ptr<AudioSourceContainer> audioSourceContainer);

protected:
    void HandleStart() override;
    void HandleTick() override;
    void HandleCancel() override;

private:
    AudioClip _clip;
    std::shared_ptr<AudioSourceContainer> _audioSourceContainer;
};

} // namespace Brindle
