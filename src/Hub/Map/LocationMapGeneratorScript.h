#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class IAudioManager;
class ISharedDataService;
class IUserRepository;
struct WrapperMiniGamesDatabaseScriptableObject;
} // namespace Brindle

namespace Brindle::Hub {

class MapObjectsInitializerScript;
class MiniGamesLauncherScript;
class WrapperUIScript;

/// Shows the map: its music, its decorations and games, and the ship, which arrives or is already parked.
class LocationMapGeneratorScript final : public Component {
public:
    struct Parts {
        const MapObjectsInitializerScript& MapObjects;
        SceneObject& WrapperCity;
        SceneObject& DecorationsWrapper;
        SceneObject& MiniGamesWrapper;
    };

    explicit LocationMapGeneratorScript(Parts parts) : _parts(parts) {}

    void Construct(const WrapperMiniGamesDatabaseScriptableObject& miniGamesData, ISharedDataService& sharedDataService,
                   IUserRepository& userRepository, IAudioManager& audioManager, WrapperUIScript& wrapperUI,
                   MiniGamesLauncherScript& launcher);

    /// Needs a user. It may be called again at any time, and leaves a launch that is under way alone.
    Task<> ShowMapWrapperAndGenerateMapObjects();

protected:
    void Awake() override;

private:
    void CreateObjectsOnMap();
    Task<> ShowSpaceShip();
    void ShowParkedShip();

    Parts _parts;
    const WrapperMiniGamesDatabaseScriptableObject* _miniGamesData = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    IUserRepository* _userRepository = nullptr;
    IAudioManager* _audioManager = nullptr;
    WrapperUIScript* _wrapperUI = nullptr;
    MiniGamesLauncherScript* _launcher = nullptr;

    AudioClip _wrapperSceneMusic;
    AudioClip _wrapperSceneAmbient;
    Scope _enablingMiniGames{this};
    bool _miniGamesObjectAreCreated = false;
};

} // namespace Brindle::Hub
