/*
 * Starts the photo game from its scene: it reports the launch, hides the menu's back button, shows
 * the debug text if there is one, and hands the tuning to the session.
 */
#include "MiniGames/Photo/Scene/ARPhotoSetupSceneScript.h"

#include "Engine/Ui/Label.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Photo/Scene/ARPhotoGameEvents.h"
#include "MiniGames/Photo/Scene/ARSessionScript.h"

namespace Brindle::Photo {

void ARPhotoSetupSceneScript::Construct(LocalMiniGameEventHandler& eventHandler, LazyIfBound<MainMenuScript> mainMenu,
                                        IMiniGameLearningAdaptivity& learningAdaptivity,
                                        LazyIfBound<IInputDataProvider> inputDataProvider) {
    _eventHandler = &eventHandler;
    _mainMenu = mainMenu;
    _learningAdaptivity = &learningAdaptivity;
    _inputDataProvider = inputDataProvider;
}

void ARPhotoSetupSceneScript::Start() {
    // The task is not awaited, so the scene's start does not wait for the session to load.
    StartGame();
}

Task<> ARPhotoSetupSceneScript::StartGame() {
    _eventHandler->SendEvent(ARPhotoGameEvents::GameLaunchedEvent);
    // The menu may be unbound, and the game then starts without it.
    if (MainMenuScript* menu = _mainMenu.Get()) {
        menu->HideBackButton();
    }
    // Lives in this coroutine, so data is filled even when no provider is bound; the text is then
    // made but not shown.
    CustomInputDataProvider fallback;
    IInputDataProvider* provider = _inputDataProvider.Get();
    const InputData data = (provider ? *provider : static_cast<IInputDataProvider&>(fallback)).Provide();
    // Only a development launch binds a provider, and only there is its text for anyone to read.
    if (_dataText && provider) {
        _dataText->SetText(data.GetMyDataString());
    }
    co_await _session->Setup(&_setupConfig, _learningAdaptivity);
}

} // namespace Brindle::Photo
