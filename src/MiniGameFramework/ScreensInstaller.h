#pragma once

namespace Brindle {

class EndGameComponent;
class PauseScreenScript;
class Scene;

/// The app-wide screens that a game can leave behind.
class SharedGameScreens {
public:
    SharedGameScreens(PauseScreenScript& pause, EndGameComponent& endGame) : _pause(pause), _endGame(endGame) {}

    /// For when a game's scene ends. Closes the pause panel, the support page and the end screen, hides and re-enables
    /// the pause buttons and clears `StraightExit`, all without raising events. A dialog goes with its owner.
    void ReturnToRest();

private:
    PauseScreenScript& _pause;
    EndGameComponent& _endGame;
};

/// Adds and binds the loader, the dialog and the no-internet view.
void InstallOverlays(Scene& appScene);

/// Adds and binds the support page, the pause and end screens, the clothing database and `SharedGameScreens`.
void InstallGameScreens(Scene& appScene);

/// Adds the screen-ratio check and the version label.
void InstallScreenChecks(Scene& appScene);

} // namespace Brindle
