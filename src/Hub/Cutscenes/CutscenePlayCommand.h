#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Audio/AudioClip.h"
#include "Foundation/Commands/Command.h"
#include "Hub/Cutscenes/CutsceneData.h"

namespace Brindle {
class IAudioManager;
class Preferences;
} // namespace Brindle

namespace Brindle::Hub {

class CutsceneControllerScript;
class MiniGameLoadController;

/// Shows a cut scene's frames one after another between fades to black, to its sound track. The frames load one an
/// engine frame while the first ones are shown.
class CutscenePlayCommand final : public Command {
public:
    static constexpr float LaterEntryFrameSeconds = 1.5f;
    static constexpr float FadeSeconds = 0.1f;

    struct Collaborators {
        CutsceneControllerScript& CutsceneController;
        MiniGameLoadController& MiniGameLoadController;
        IAudioManager& AudioManager;
        Preferences& Preferences;
    };

    CutscenePlayCommand(Collaborators collaborators, CutsceneScriptableObject cutsceneData, std::string selectedScreen,
                        float frameDurationInSeconds)
        : _collaborators(collaborators), _cutsceneData(std::move(cutsceneData)),
          _selectedScreen(std::move(selectedScreen)), _frameDurationInSeconds(frameDurationInSeconds) {}

    /// Raised once, when the loads of all frames have begun or the play was interrupted before that.
    Event<> CutsceneLoaded;

    bool IsSkipped() const { return _isSkipped; }
    /// Stops the show and completes.
    void FastForward();
    /// Nothing to free: the bundle's assets go with their last holder.
    void DisposeAsset() {}

protected:
    void HandleStart() override;
    void HandleCancel() override { Interrupt(); }

private:
    Task<> LoadCutscene(Lifetime routine);
    Task<> ShowCutscene(Lifetime routine);
    Task<> ShowFrame(Lifetime routine, size_t index);
    float FrameHoldSeconds() const;
    void RaiseCutsceneLoaded();
    void Interrupt();

    Collaborators _collaborators;
    CutsceneScriptableObject _cutsceneData;
    std::string _selectedScreen;
    float _frameDurationInSeconds;
    bool _isSkipped = false;
    bool _hasRaisedCutsceneLoaded = false;

    Scope _loadCutscene{this};
    Scope _showCutscene{this};
    bool _isLoading = false;
    bool _isShowing = false;
    std::vector<Task<std::optional<Sprite>>> _spriteLoaders;
    Task<std::optional<AudioClip>> _audioLoader;
};

} // namespace Brindle::Hub
