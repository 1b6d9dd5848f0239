#pragma once

#include "Foundation/Commands/Command.h"
#include "Learning/Session/InputLearningInfo.h"

#include <any>
#include <functional>
#include <string>

namespace Brindle {

/// Receives the name of a clip, for as long as its owner lives: `{this, [this](const std::string& clip) { ... }}`.
struct ClipCallback {
    Lifetime Owner;
    std::function<void(const std::string&)> Call;
};

/// The bus event by which a voice-over tells that it cut in on another. Without a name nothing is emitted.
struct VoiceOverInterruption {
    std::string Event;
    std::any Data;
};

struct VoiceOverOptions {
    /// The empty name is the voice that most games use.
    std::string Voice;
    ClipCallback OnAudioClipPartPlayStart;
    ClipCallback OnAudioClipPartPlayFinish;
    VoiceOverInterruption Interruption;
};

/// Speaks language nodes. Each game's scene has one.
class IVoiceOverSystem {
public:
    virtual ~IVoiceOverSystem() = default;

    /// A command for the caller to start; its clips are looked up at once. If they cannot be loaded, that is logged and
    /// the command completes in silence. It does not stop an earlier voice-over: call `InterruptLastGroup` for that.
    /// Throws `std::invalid_argument` for a voice that the scene does not have.
    virtual CommandPtr CreateVoiceOver(RepleteList languageNodes, VoiceOverOptions options = {}) = 0;

    virtual void Pause() = 0;
    virtual void Resume() = 0;

    /// Those of the repletes that are spoken in the fewest clips, and so sound the most natural.
    virtual Task<RepleteList> GetMostOrganicVORepletes(RepleteList repletes, std::string voice) = 0;

    /// Cancels the voice-over that was started last, if it is still running, and then emits the event.
    virtual void InterruptLastGroup(const VoiceOverInterruption& interruption = {}) = 0;

    /// One of the group's most natural nodes, at random, with the given blanks. Fails for a missing or empty group.
    Task<LanguageNodeReplete> GetOrganicOrRandomLanguageNodeRepleteFromGroup(std::string voice, InputGroupPtr group,
                                                                             RepleteList blanks);
};

} // namespace Brindle
