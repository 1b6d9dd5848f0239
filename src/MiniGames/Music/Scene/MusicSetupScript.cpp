#include "MiniGames/Music/Scene/MusicSetupScript.h"

#include "Foundation/Session/IAudioManager.h"
#include "MiniGameFramework/Session/MainMenuScript.h"

namespace Brindle::Music {

void MusicSetupScript::Construct(MainMenuScript& mainMenu, IAudioManager* audioManager) {
    _mainMenu = &mainMenu;
    _audioManager = audioManager;
}

void MusicSetupScript::Awake() {
    _mainMenu->HideBackButton();
    _mainMenu->HideSettingsButton();
    if (_audioManager) {
        _audioManager->SetBackgroundMusic({});
        _audioManager->SetAmbientSound({});
    }
}

void MusicSetupScript::LeaveGame() {
    _mainMenu->OnBackButtonPress();
}

} // namespace Brindle::Music
