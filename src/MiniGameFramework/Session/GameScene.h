#pragma once

#include "Engine/Scene/Scene.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle {

class DialogCanvasScript;
class IMenuItemDataProvider;
class LearningAdaptivityScript;
class MiniGameMenuComponentScript;

enum class GameplayControl {
    /// The game has runs, a pause button and an end-of-game screen.
    WithController,
    /// The back button is the only way out.
    WithoutController,
};

/// Makes a scene a game's scene. It is the first call of the scene's builder:
///
///     void BuildMazeScene(Scene& scene) {
///         InstallMiniGame(scene, MiniGameIdCatalogueSO().Maze);
///         InstallVoiceOverSystem(scene);
///         scene.CreateScript<MazeGameScript>("Game");
///     }
///
/// Its scripts can then ask for IGameplayController, IMiniGameLearningAdaptivity, LocalMiniGameEventHandler and
/// `Named<MiniGameIdSO, "MiniGameId">`. What a host such as the single-game harness has already bound is left in
/// place. However the scene ends, the app-wide screens, the top menu and the microphone are put to rest.
void InstallMiniGame(Scene& scene, const MiniGameIdSO& miniGameId,
                     GameplayControl control = GameplayControl::WithController);

/// For a game with a level menu: binds the menu and the source of its items, and reports the menu's use.
void InstallMiniGameMenu(Scene& scene, MiniGameMenuComponentScript& menu, IMenuItemDataProvider& itemDataProvider);

/// For a game whose character speaks in a bubble.
void InstallDialogCanvas(Scene& scene, DialogCanvasScript& dialogCanvas);

/// The extra bindings with which a game's scene is pushed, so that it takes its sessions from the learning core and
/// hands them back to it. They also carry the gameplay controller's type, for a game that adds its controller itself.
Installer MakeLearningBindings(LearningAdaptivityScript& learningAdaptivityScript, const std::string& miniGameId);

} // namespace Brindle
