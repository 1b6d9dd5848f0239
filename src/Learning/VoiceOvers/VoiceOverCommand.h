#pragma once

#include "Foundation/Commands/PlayAudioCommand.h"
#include "Foundation/Commands/WrapperCommands.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"

namespace Brindle {

/// A clip with seconds of silence round it.
struct PaddedAudioClip {
    Brindle::AudioClip AudioClip;
    float SilenceAfter = 0;
    float SilenceBefore = 0;
};

/// Plays clips one after another, and tells of each.
class VoiceOverCommand final : public WrapperCommand {
public:
    VoiceOverCommand(std::shared_ptr<AudioSourceContainer> audioSourceContainer,
                     std::vector<PaddedAudioClip> audioClips, std::string fullId);

    ClipCallback OnPlayStart;
    ClipCallback OnPlayFinish;

protected:
    void HandleStart() override;

private:
    static CommandPtr Notify(const ClipCallback& callback, const std::string& clipName);

    std::shared_ptr<AudioSourceContainer> _audioSourceContainer;
    std::vector<PaddedAudioClip> _audioClips;
    std::string _fullId;
};

} // namespace Brindle
