#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class IAudioManager;
class IScenesNavigation;
class MainMenuScript;
} // namespace Brindle

namespace Brindle::Music {

/// Clears the stage for the song: the app's top buttons go, and so do the hub's music and ambient sound, which the
/// map sets again. A song that cannot be read shows why, with a way back.
class MusicSetupScript final : public Component {
public:
    void Construct(MainMenuScript& mainMenu, IScenesNavigation& navigation, IAudioManager* audioManager);

    /// Without its song the menu would only offer the same broken game again, so the way out leads to the map.
    void LeaveForTheMap();

protected:
    void Awake() override;

private:
    MainMenuScript* _mainMenu = nullptr;
    IScenesNavigation* _navigation = nullptr;
    bool _isLeaving = false;
    IAudioManager* _audioManager = nullptr;
};

} // namespace Brindle::Music
