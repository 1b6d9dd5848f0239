/*
 * Turns pause, resume and menu events into one paused state, and halts or continues voices, music
 * and sound effects with it. The pause screen and the menu share the same two handlers, and the
 * menu flag decides whether a resume may take effect.
 */
#include "MiniGames/Runner/Scene/RunnerGameplayControllerScript.h"

#include "Engine/Core/EventBus.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/UI/Menu/MiniGameMenuEvents.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"

namespace Brindle::Runner {

void RunnerGameplayControllerScript::Construct(IVoiceOverSystem& voSystem, IAudioManager& audioManager,
                                               RunnerSFXScript& sfx, IPauseComponent& pauseScreen,
                                               IGameplayController& gameplayController) {
    _voSystem = &voSystem;
    _audioManager = &audioManager;
    _sfx = &sfx;
    _pauseScreen = &pauseScreen;
    _gameplayController = &gameplayController;
}

// Construct must have run before this, because the gameplay controller is dereferenced here and is
// null until then.
void RunnerGameplayControllerScript::OnEnable() {
    _gameplayController->OnPause.Add(WhileEnabled(), [this] { OnPause(); });
    _gameplayController->OnResume.Add(WhileEnabled(), [this] { OnResume(); });
    _gameplayController->OnStart.Add(WhileEnabled(), [this] { OnStart.Invoke(); });
    EventBus::Listen(MiniGameMenuEventNames::MenuVisibilityChangedEventName, WhileEnabled(),
                     [this](const BusMessage& message) { OnMenuVisibilityChanged(message); });
}

void RunnerGameplayControllerScript::StartRun() {
    _gameplayController->StartRun();
}

void RunnerGameplayControllerScript::CompleteRun() {
    _gameplayController->CompleteRun({});
}

void RunnerGameplayControllerScript::OnPause() {
    _isPaused = true;
    _voSystem->Pause();
    _audioManager->PauseBackgroundMusic();
    _sfx->Pause();
}

void RunnerGameplayControllerScript::OnResume() {
    // A resume that arrives while the menu is up is dropped, so play stays paused behind it.
    if (_isMenuShown) {
        return;
    }
    _isPaused = false;
    _voSystem->Resume();
    _audioManager->ResumeBackgroundMusic();
    _sfx->Resume();
}

void RunnerGameplayControllerScript::OnMenuVisibilityChanged(const BusMessage& message) {
    const auto* arguments = message.Get<MiniGameMenuComponentEventArgs>();
    if (!arguments) {
        return;
    }
    // Stored before the calls below: when the menu hides, OnResume must already see false here, or
    // it would return early and leave the game paused.
    _isMenuShown = arguments->IsShown;
    if (arguments->IsShown) {
        _pauseScreen->SetPauseButtonActive(true, PauseButtonPosition::Right);
        // Pausing comes first, so listeners to OnMenuShown already find IsPaused true.
        OnPause();
        OnMenuShown.Invoke();
    } else {
        OnResume();
    }
}

} // namespace Brindle::Runner
