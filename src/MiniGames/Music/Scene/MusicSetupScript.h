#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class IAudioManager;
class MainMenuScript;
} // namespace Brindle

namespace Brindle::Music {

/// Clears the stage for the song: the app's top buttons go, and so do the hub's music and ambient sound, which the
/// map sets again. A song that cannot be read shows why, with a way back.
class MusicSetupScript final : public Component {
public:
    void Construct(MainMenuScript& mainMenu, IAudioManager* audioManager);

    /// As Escape does: back to the menu that opened the game.
    void LeaveGame();

protected:
    void Awake() override;

private:
    MainMenuScript* _mainMenu = nullptr;
    IAudioManager* _audioManager = nullptr;
};

} // namespace Brindle::Music
