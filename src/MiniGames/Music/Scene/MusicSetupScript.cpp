#include "MiniGames/Music/Scene/MusicSetupScript.h"

#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/Session/IAudioManager.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGameFramework/Support/AspectRatioCheckerScript.h"

#include <utility>

namespace Brindle::Music {

void MusicSetupScript::Construct(MainMenuScript& mainMenu, IScenesNavigation& navigation, IAudioManager* audioManager) {
    _mainMenu = &mainMenu;
    _navigation = &navigation;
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

void MusicSetupScript::LeaveForTheMap() {
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    // Through the stack, so that the map's own back key does not bring the menu and this game again.
    _navigation->LoadInitialScene(AspectRatioCheckerScript::HubSceneName);
}

} // namespace Brindle::Music
