/*
 * Plays padded clips in sequence by building a group of smaller commands and handing it to
 * WrapperCommand to run. For each clip the order is silence, start callback, analytics event,
 * audio, finish callback, silence.
 */
#include "Learning/VoiceOvers/VoiceOverCommand.h"

#include "Foundation/Commands/ActionCommands.h"
#include "Foundation/Commands/CommandGroups.h"
#include "Learning/VoiceOvers/VoiceOverAnalyticsEvents.h"

namespace Brindle {

VoiceOverCommand::VoiceOverCommand(std::shared_ptr<AudioSourceContainer> audioSourceContainer,
                                   std::vector<PaddedAudioClip> audioClips, std::string fullId)
    : WrapperCommand(nullptr), _audioSourceContainer(std::move(audioSourceContainer)),
      _audioClips(std::move(audioClips)), _fullId(std::move(fullId)) {}

// The group is built here and not in the constructor because OnPlayStart and OnPlayFinish can be
// set only on the finished object. Notify copies them, so later changes do not affect this run.
void VoiceOverCommand::HandleStart() {
    auto group = std::make_shared<ConsecutiveCommandGroup>();
    for (const PaddedAudioClip& padded : _audioClips) {
        const std::string& name = padded.AudioClip.Name();
        group->AddCommand(std::make_shared<DelayCommand>(padded.SilenceBefore))
            .AddCommand(Notify(OnPlayStart, name))
            .AddCommand(std::make_shared<ActionCommand<>>(
                this, [this, name] { VoiceOverAnalyticsEvents::EmitPlayed(name, _fullId); }))
            .AddCommand(std::make_shared<PlayAudioCommand>(padded.AudioClip, _audioSourceContainer))
            .AddCommand(Notify(OnPlayFinish, name))
            .AddCommand(std::make_shared<DelayCommand>(padded.SilenceAfter));
    }
    // The base was constructed with a null command, so this has to be set before its HandleStart.
    _command = group;
    WrapperCommand::HandleStart();
}

CommandPtr VoiceOverCommand::Notify(const ClipCallback& callback, const std::string& clipName) {
    return std::make_shared<ActionCommand<>>(callback.Owner, [call = callback.Call, clipName] {
        if (call) {
            call(clipName);
        }
    });
}

} // namespace Brindle
