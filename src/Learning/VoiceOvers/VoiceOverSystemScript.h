#pragma once

#include "Engine/Scene/Component.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "Learning/VoiceOvers/VoiceOverDatabase.h"

#include <map>

namespace Brindle {

class AudioSource;
class AudioSourceContainer;
class ConsecutiveCommandGroup;

/// A scene's voice-over system: one channel for speech, and the recordings of each voice that the scene uses. Beyond
/// the interface, it can keep the clips of phrases that a game repeats.
class VoiceOverSystemScript final : public Component, public IVoiceOverSystem {
public:
    VoiceOverSystemScript(AudioSource& audioSource, const std::vector<std::string>& voices);

    CommandPtr CreateVoiceOver(RepleteList languageNodes, VoiceOverOptions options = {}) override;
    void Pause() override;
    void Resume() override;
    Task<RepleteList> GetMostOrganicVORepletes(RepleteList repletes, std::string voice) override;
    void InterruptLastGroup(const VoiceOverInterruption& interruption = {}) override;

    bool IsAnyVoiceOverPlaying() const;

    /// Like `CreateVoiceOver`, but its start cuts the last voice-over off, and its clips are kept for the next time.
    CommandPtr GetOrCreateReusableVoiceOver(RepleteList languageNodes, VoiceOverOptions options = {});
    /// Commands that only load and keep, or let go of, the clips of a reusable voice-over.
    CommandPtr CacheReusableVoiceOver(const std::string& voice, RepleteList languageNodes);
    CommandPtr ReleaseReusableVoiceOver(const std::string& voice, const RepleteList& languageNodes);
    /// What a reusable voice-over is kept under. It ignores order, groups and blanks.
    static std::string GetCombinedKey(const RepleteList& languageNodes, const std::string& voice);

    /// Cuts the last voice-over off, and lets another command count as the last one.
    void RegisterInterruption(const CommandPtr& commandGroup, const VoiceOverInterruption& interruption);

    /// Throws `std::invalid_argument` for a voice that the scene does not have.
    VoiceOverDatabaseScriptableObject& Database(const std::string& voice = {}) const;

protected:
    void OnDestroy() override;

private:
    /// Nothing when the clips could not be loaded.
    using Lookup = Task<std::optional<VoiceOverClips>>;

    Lookup LookUp(VoiceOverDatabaseScriptableObject& database, RepleteList languageNodes);
    Lookup AddCacheCommand(ConsecutiveCommandGroup& group, const std::string& voice, RepleteList languageNodes);
    CommandPtr Play(const VoiceOverClips& voiceOver, const VoiceOverOptions& options);
    void ClearIfOwn(const std::vector<AudioClip>& clips) const;
    CommandPtr RunningLastGroup() const;

    std::vector<std::unique_ptr<VoiceOverDatabaseScriptableObject>> _databases;
    std::shared_ptr<AudioSourceContainer> _audioSourceContainer;
    std::weak_ptr<ICommand> _lastActivatedGroup;
    std::map<std::string, VoiceOverClips> _reusableData;
};

} // namespace Brindle
