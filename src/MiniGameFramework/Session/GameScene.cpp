/*
 * Holds the steps that scene builders share: binding a game's services, its menu, its speech
 * bubble and its link to the learning core. InstallMiniGame adds its default adaptivity and
 * controller only where a host has bound none, so a host's bindings must be in the container
 * before the builder runs. GameSceneCleanup, bound here too, works at the other end and resets
 * what the scene shares with the app.
 */
#include "MiniGameFramework/Session/GameScene.h"

#include "Data/Runs/RunHistory.h"
#include "Data/Snapshots/SessionSnapshotDataProcessor.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Data/Users/UserAppDataServices.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/UI/Dialog/DialogCanvasScript.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "MiniGameFramework/Adaptivity/MiniGameLearningAdaptivityScript.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "MiniGameFramework/Session/GameplayControllerScript.h"
#include "MiniGameFramework/Session/GameplayControllerType.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGameFramework/Session/MenuComponentAnalyticsScript.h"
#include "MiniGameFramework/Session/TimeIntervalController.h"
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle {
namespace {

/// Puts what is app-wide back as a game found it. It is disposed of after the scene's objects, so it has the last word.
class GameSceneCleanup final : public IDisposable {
public:
    GameSceneCleanup(MainMenuScript& mainMenu, SharedGameScreens& screens, SpeechRecognitionBridgeScript* speech)
        : _mainMenu(mainMenu), _screens(screens), _speech(speech) {}

    void Dispose() override {
        // The speech bridge is optional, and the resets below must run without it too. A recording
        // may still be under way when the scene ends.
        if (_speech) {
            _speech->InterruptCurrentRecording();
        }
        _screens.ReturnToRest();
        _mainMenu.HideBackButton();
        _mainMenu.SetNativeBackButtonBehaviour();
    }

private:
    MainMenuScript& _mainMenu;
    SharedGameScreens& _screens;
    Handle<SpeechRecognitionBridgeScript> _speech;
};

} // namespace

void InstallMiniGame(Scene& scene, const MiniGameIdSO& miniGameId, GameplayControl control) {
    Container& services = scene.Services();
    services.BindValue(miniGameId, MiniGameIdSO::BindingId);
    services.Bind<LocalMiniGameEventHandler>();
    // Nothing has to ask for the cleanup: it is built eagerly, so that it exists to be disposed of
    // when the scene ends.
    services.Bind<GameSceneCleanup>().Eager();
    // A host's own binding wins, and no default script is created beside it.
    if (!services.HasBinding<IMiniGameLearningAdaptivity>()) {
        services.BindInstance(scene.CreateScript<MiniGameLearningAdaptivityScript>("LearningAdaptivity"))
            .As<IMiniGameLearningAdaptivity>();
    }
    // With WithoutController nothing is bound here, so a script in such a scene can count on
    // IGameplayController only if the host bound one.
    if (control == GameplayControl::WithController && !services.HasBinding<IGameplayController>()) {
        services.BindInstance<IGameplayController>(scene.CreateScript<GameplayControllerScript>("GameplayController"));
    }
}

void InstallMiniGameMenu(Scene& scene, MiniGameMenuComponentScript& menu, IMenuItemDataProvider& itemDataProvider) {
    Container& services = scene.Services();
    services.BindInstance(menu);
    // The container may already hold another provider. It is dropped first, so that this game's
    // own is the one found.
    services.Unbind<IMenuItemDataProvider>();
    services.BindInstance(itemDataProvider);
    scene.CreateScript<MenuComponentAnalyticsScript>("MenuAnalytics");
}

void InstallDialogCanvas(Scene& scene, DialogCanvasScript& dialogCanvas) {
    scene.Services().BindInstance(dialogCanvas);
}

Installer MakeLearningBindings(LearningAdaptivityScript& learningAdaptivityScript, const std::string& miniGameId) {
    // The provider is made together with the installer, not when the installer runs, so each run
    // of one installer binds the same provider.
    auto provider = learningAdaptivityScript.CreateMiniGameLearningAdaptivityProviderByMiniGameIdentifier(miniGameId);
    // The script is captured by reference and must outlive both the installer and the scenes that
    // it serves.
    return [provider = std::move(provider), &learningAdaptivityScript](Container& services) {
        services.BindShared(provider);
        services.BindInstance<IGlobalMiniGameEventHandler>(learningAdaptivityScript);
        services.BindValue(GameplayControllerType::Of<GameplayControllerScript>(), GameplayControllerType::BindingId);
    };
}

} // namespace Brindle
