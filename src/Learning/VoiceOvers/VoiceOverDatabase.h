#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Learning/Session/InputLearningInfo.h"
#include "Learning/VoiceOvers/VoiceOverFiles.h"
#include "Learning/VoiceOvers/VoiceOverIndex.h"

#include <optional>

namespace Brindle {

/// The clips of one voice-over, in the order of play.
struct VoiceOverClips {
    std::vector<AudioClip> Clips;
    std::string FullId;
};

/// The recordings of one voice. It keeps their index, and loads clips afresh for each request.
class VoiceOverDatabaseScriptableObject final : public Owner {
public:
    explicit VoiceOverDatabaseScriptableObject(std::string voice = {});

    const std::string& Voice() const { return _voice; }

    /// Reads the index, once. If that fails, those who were waiting fail too, and later requests make do with the
    /// entries that were read.
    Task<> Initialize();

    /// The fewest clips that say the repletes. What is not recorded is skipped with a warning, but a clip that cannot
    /// be loaded fails the request.
    Task<VoiceOverClips> GetWithFileId(RepleteList languageNodes);
    Task<std::vector<AudioClip>> Get(RepleteList languageNodes);
    Task<AudioClip> Get(std::string clipName);
    /// Hands back a clip that a request gave out, once it has been heard. A clip frees itself with its last copy, so
    /// this changes nothing yet; it is where a bundle that counted its loans would hear of them.
    void Release(const AudioClip& audioClip) const;

    void UnloadBundle() const;

private:
    Task<> ReadIndex();
    std::vector<std::string> ChooseClips(const std::vector<std::string>& tokens, const std::string& fullId) const;

    std::string _voice;
    VoiceOverFiles _files;
    VoiceOverIndex _index;
    std::optional<Task<>> _initializationTask;
};

} // namespace Brindle
