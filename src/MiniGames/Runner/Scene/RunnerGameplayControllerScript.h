#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class IAudioManager;
class IGameplayController;
class IPauseComponent;
class IVoiceOverSystem;
struct BusMessage;
} // namespace Brindle

namespace Brindle::Runner {

class RunnerSFXScript;

/// The runner's side of pausing: the pause screen and the start menu both freeze play, voices and sounds.
class RunnerGameplayControllerScript final : public Component {
public:
    void Construct(IVoiceOverSystem& voSystem, IAudioManager& audioManager, RunnerSFXScript& sfx,
                   IPauseComponent& pauseScreen, IGameplayController& gameplayController);

    bool IsPaused() const { return _isPaused; }
    void StartRun();
    void CompleteRun();
    void SetMenuShown(bool isShown) { _isMenuShown = isShown; }

    Event<> OnStart;
    /// Raised when the start menu is shown, so that the run under way stops before any other begins.
    Event<> OnMenuShown;

private:
    void OnEnable() override;
    void OnPause();
    void OnResume();
    void OnMenuVisibilityChanged(const BusMessage& message);

    IVoiceOverSystem* _voSystem = nullptr;
    IAudioManager* _audioManager = nullptr;
    RunnerSFXScript* _sfx = nullptr;
    IPauseComponent* _pauseScreen = nullptr;
    IGameplayController* _gameplayController = nullptr;
    bool _isPaused = false;
    bool _isMenuShown = false;
};

} // namespace Brindle::Runner
