/*
 * Plays a clip on an audio source and polls on scene ticks for its end. The container's flag
 * decides whether the clip is heard: under a cleared flag it is loaded and paused at once, and
 * completion waits until the flag is set. The methods ask the container for the source anew, since
 * it may be destroyed during the run.
 */
#include "Foundation/Commands/PlayAudioCommand.h"

#include "Engine/Core/Log.h"

namespace Brindle {

void AudioSourceContainer::SetIsPlaying(bool isPlaying) {
    _isPlaying = isPlaying;
    if (AudioSource* source = Source()) {
        isPlaying ? source->UnPause() : source->Pause();
    }
}

PlayAudioCommand::PlayAudioCommand(AudioClip clip, AudioSource& audioSource)
    : PlayAudioCommand(std::move(clip), std::make_shared<AudioSourceContainer>(audioSource)) {}

PlayAudioCommand::PlayAudioCommand(AudioClip clip, std::shared_ptr<AudioSourceContainer> audioSourceContainer)
    : _clip(std::move(clip)), _audioSourceContainer(std::move(audioSourceContainer)) {}

void PlayAudioCommand::HandleStart() {
    if (AudioSource* source = _audioSourceContainer->Source()) {
        // Play would carry on from where a paused copy of the same clip stood.
        if (source->IsPaused()) {
            source->Stop();
        }
        source->SetClip(_clip);
        source->Play();
        if (!_audioSourceContainer->IsPlaying()) {
            source->Pause();
        }
    }
    // This runs even when the source is gone, so that the first tick completes the command.
    SceneTickingCommand::HandleStart();
}

void PlayAudioCommand::HandleTick() {
    const AudioSource* source = _audioSourceContainer->Source();
    if (!source) {
        Complete();
        return;
    }
    const AudioClip& clip = source->Clip();
    if (!clip) {
        Log::Warning("_audioSource.clip == null");
    }
    const int position = source->PositionInSamples();
    // Position 0 also fits a clip that has just begun, so the test below requires a source that
    // has stopped as well.
    const bool hasEnded = !clip || position == 0 || position == clip.SampleCount();
    if (hasEnded && !source->IsPlaying() && _audioSourceContainer->IsPlaying()) {
        Complete();
    }
}

void PlayAudioCommand::HandleCancel() {
    // A paused clip is stopped too, or it would be heard when its container resumes.
    if (AudioSource* source = _audioSourceContainer->Source(); source && (source->IsPlaying() || source->IsPaused())) {
        source->Stop();
    }
}

} // namespace Brindle
