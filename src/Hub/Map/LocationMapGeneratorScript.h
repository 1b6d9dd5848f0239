#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {
class IAudioManager;
class ISharedDataService;
class IUserRepository;
struct MiniGameDataScriptableObject;
struct WrapperMiniGamesDatabaseScriptableObject;
struct WrapperUserAppDataEntity;
} // namespace Brindle

namespace Brindle::Hub {

struct MapObjectDataClass;
class MapObjectsInitializerScript;
class OnButtonClickControllerBaseScript;
class SpaceShipAnimationControllerScript;

/// Shows the map: its music, its decorations and games, and the ship, which arrives or is already parked.
class LocationMapGeneratorScript final : public Component {
public:
    /// Copies of these make the map's objects, each below its container.
    struct Templates {
        ObjectTemplate Decoration;
        std::function<SceneObject&(SceneObject& parent, const MiniGameDataScriptableObject& game)> MiniGameItem;
        /// Marks where the ship parks.
        ObjectTemplate ParkingEffect;
    };

    struct Parts {
        const MapObjectsInitializerScript& MapObjects;
        SceneObject& WrapperCity;
        SceneObject& DecorationsWrapper;
        SceneObject& MiniGamesWrapper;
        Templates Templates;
    };

    explicit LocationMapGeneratorScript(Parts parts) : _parts(std::move(parts)) {}

    void Construct(const WrapperMiniGamesDatabaseScriptableObject& miniGamesData, ISharedDataService& sharedDataService,
                   IUserRepository& userRepository, IAudioManager* audioManager,
                   SpaceShipAnimationControllerScript* ship);

    /// Needs a user. It may be called again at any time; the objects are made only once.
    Task<> ShowMapWrapperAndGenerateMapObjects();

    /// From the ship's take-off until the game's scene takes over or the ship is parked again, and from a tap that
    /// leaves for another scene on. Nothing may start a launch or enable the games meanwhile, or a second scene would
    /// be pushed.
    bool IsLaunching() const;
    /// Leaves the hub for a scene of its own, such as the micro-games menu. False while a launch is under way.
    bool LeaveForScene();
    /// That scene could not be opened after all.
    void StayInHub() { _isLeaving = false; }

    /// A game's button was tapped, and the game may use what it needs.
    Event<OnButtonClickControllerBaseScript&> OnMiniGameChosen;
    /// The map was shown to a child who had seen it before, so the hub's own buttons may show too.
    Event<> OnLaterEntryShown;

    bool AreObjectsCreated() const { return _miniGamesObjectAreCreated; }

protected:
    void Awake() override;

private:
    void CreateObjectsOnMap();
    Task<> UpdateUserAppData(std::shared_ptr<WrapperUserAppDataEntity> entity);
    Task<> ShowSpaceShip();
    Task<> EnableMiniGames();

    Parts _parts;
    const WrapperMiniGamesDatabaseScriptableObject* _miniGamesData = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    IUserRepository* _userRepository = nullptr;
    IAudioManager* _audioManager = nullptr;
    SpaceShipAnimationControllerScript* _ship = nullptr;

    AudioClip _wrapperSceneMusic;
    AudioClip _wrapperSceneAmbient;
    bool _miniGamesObjectAreCreated = false;
    bool _isLeaving = false;
};

} // namespace Brindle::Hub
