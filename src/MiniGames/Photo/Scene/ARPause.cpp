/*
 * Passes the pause screen's two events on to the pause flag and the voice-overs, so that both stop
 * and continue together.
 */
#include "MiniGames/Photo/Scene/ARPause.h"

#include "Foundation/Session/IPauseComponent.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"

namespace Brindle::Photo {

void ARPauseScreenScript::Construct(IPauseComponent& pauseScreen, IVoiceOverSystem& voSystem,
                                    PauseStateScript& pauseState) {
    _pauseScreen = &pauseScreen;
    _voSystem = &voSystem;
    _pauseState = &pauseState;
}

void ARPauseScreenScript::OnEnable() {
    // If the component is enabled before Construct has run, there is no pause screen yet and no
    // listener is added.
    if (_pauseScreen) {
        _pauseScreen->OnPause.Add(WhileEnabled(), [this] { Pause(); });
        _pauseScreen->OnResume.Add(WhileEnabled(), [this] { Resume(); });
    }
}

void ARPauseScreenScript::Pause() {
    _pauseState->SetBoolValue(true);
    _voSystem->Pause();
}

void ARPauseScreenScript::Resume() {
    _pauseState->SetBoolValue(false);
    _voSystem->Resume();
}

} // namespace Brindle::Photo
