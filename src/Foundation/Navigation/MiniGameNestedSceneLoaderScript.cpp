/*
 * Asks the navigation for an additive load from the game's bundle and ties the cancelling of that
 * load to this component's lifetime. Construct must run before Load, which uses the navigation and
 * game id stored there.
 */
#include "Foundation/Navigation/MiniGameNestedSceneLoaderScript.h"

#include "Foundation/Logging/CDebug.h"

namespace Brindle {

void MiniGameNestedSceneLoaderScript::Construct(IScenesNavigation& scenesNavigation,
                                                Named<MiniGameIdSO, "MiniGameId"> miniGameId) {
    _scenesNavigation = &scenesNavigation;
    _miniGameId = *miniGameId;
}

void MiniGameNestedSceneLoaderScript::Start() {
    if (AutoLoadOnStart) {
        Load();
    }
}

void MiniGameNestedSceneLoaderScript::Load() {
    if (_loadingTriggered) {
        CDebug::LogWarning("Mini-game nested scene loading aborted. Reason: scene loading has been already triggered.");
        return;
    }
    if (_nestedSceneName.empty()) {
        CDebug::LogError("Mini-game nested scene loading aborted. Reason: scene name is empty. ");
        return;
    }
    // Set once the name has passed the check and not cleared again, so a load that fails is not
    // retried by a later call.
    _loadingTriggered = true;

    const Handle<MiniGameNestedSceneLoaderScript> self = this;
    const auto install = [self](Container& container) { self->InstallExtraBindings(container); };
    // The continuation belongs to the app's lifetime, so it still runs if this component is gone
    // when the load is handed over.
    _scenesNavigation
        ->PushSceneWithExtraBindingsPADAsync(_nestedSceneName, _miniGameId.Value, install, Activation,
                                             LoadSceneMode::Additive)
        .Then(AppLifetime(), [game = Lifetime(this)](const SceneLoad& load) {
            // A game that is left early must not drop its scenery onto the next scene.
            game.OnEnd([weakLoad = std::weak_ptr(load)] {
                // The weak pointer does not prolong the load's life. It also gives null when no
                // scene was found, and then there is nothing to cancel.
                if (const SceneLoad pending = weakLoad.lock()) {
                    pending->Cancel();
                }
            });
        });
}

} // namespace Brindle
