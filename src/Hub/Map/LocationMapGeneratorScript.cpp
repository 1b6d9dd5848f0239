/*
 * Shows the hub's map and keeps two scene launches from overlapping. The first showing makes the
 * objects; each showing then either calls the ship in, on a first visit, or wakes the games after
 * a pause. The ship and the buttons are reached through EventBus messages, not through direct
 * calls. IsLaunching joins this script's own leaving flag with the ship's mission, and both the
 * map and the buttons ask it before they wake or start anything.
 */
#include "Hub/Map/LocationMapGeneratorScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Session/IAudioManager.h"
#include "Hub/Map/MapEvents.h"
#include "Hub/Map/MapItems.h"
#include "Hub/Map/MapObjects.h"
#include "Hub/Ship/SpaceShipAnimationControllerScript.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

// The audio manager and the ship may be null, and each use of them checks. The other services are
// kept by address, so they must outlive this script.
void LocationMapGeneratorScript::Construct(const WrapperMiniGamesDatabaseScriptableObject& miniGamesData,
                                           ISharedDataService& sharedDataService, IUserRepository& userRepository,
                                           IAudioManager* audioManager, SpaceShipAnimationControllerScript* ship) {
    _ship = ship;
    _miniGamesData = &miniGamesData;
    _sharedDataService = &sharedDataService;
    _userRepository = &userRepository;
    _audioManager = audioManager;
}

void LocationMapGeneratorScript::Awake() {
    _wrapperSceneMusic = AudioClip::Load("hub/music");
    _wrapperSceneAmbient = AudioClip::Load("hub/ambient");
}

bool LocationMapGeneratorScript::IsLaunching() const {
    return _isLeaving || (_ship && _ship->IsOnMission());
}

// Tests and claims in one step: the first caller gets true, later ones false until StayInHub. A
// caller whose scene then fails to open must call StayInHub, or the games can't be enabled again.
bool LocationMapGeneratorScript::LeaveForScene() {
    if (IsLaunching()) {
        return false;
    }
    _isLeaving = true;
    return true;
}

Task<> LocationMapGeneratorScript::ShowMapWrapperAndGenerateMapObjects() {
    if (_audioManager) {
        _audioManager->SetBackgroundMusic(_wrapperSceneMusic);
        _audioManager->SetAmbientSound(_wrapperSceneAmbient);
    }
    _parts.WrapperCity.SetActive(true);
    // The objects stay for later showings; making them again would put a second copy of each on
    // the map.
    if (!_miniGamesObjectAreCreated) {
        CreateObjectsOnMap();
    }
    if (IsLaunching()) {
        // Parking the ship now would wake the games under a launch that goes on; whoever calls the launch off parks it.
        co_return;
    }

    // Without a user or hub data the visit counts as a later one, so the games still wake.
    const UserPtr user = _sharedDataService->User();
    const auto hubData = user ? user->GetUserAppData<WrapperUserAppDataEntity>() : nullptr;
    if (hubData && hubData->FirstEntry) {
        hubData->FirstEntry = false;
        // The ship waits for the save to end, but not for it to succeed: UpdateUserAppData logs a
        // failure and returns.
        co_await UpdateUserAppData(hubData);
        // Not awaited, so WrapperLaunched below goes out without waiting for the ship's delayed
        // message.
        ShowSpaceShip();
    } else {
        EventBus::Emit(MapMessages::ShowIdleAnimation);
        // Not awaited either: the buttons wake two seconds later, while the hub's own buttons may
        // show at once.
        EnableMiniGames();
        OnLaterEntryShown.Invoke();
    }

    Global<WrapperAnalyticsValues>().WrapperLaunchedAt = Time::LocalNow();
    EventBus::Emit(MapMessages::WrapperLaunched);
}

// The entity is taken by value, so the coroutine owns a share of it while the save is pending.
Task<> LocationMapGeneratorScript::UpdateUserAppData(std::shared_ptr<WrapperUserAppDataEntity> entity) {
    const UserPtr user = _sharedDataService->User();
    try {
        co_await _userRepository->UpdateUserAppData(std::move(entity), user ? user->Id : std::string());
    } catch (const std::exception& error) {
        // The flag is only cloud bookkeeping: a child must still get the ship and the games.
        CDebug::LogError("The map could not record the first visit: {}", error.what());
    }
}

Task<> LocationMapGeneratorScript::ShowSpaceShip() {
    co_await Delay(0.1);
    EventBus::Emit(MapMessages::SpaceShipFlyIn);
}

// A launch may begin during this pause. The message goes out all the same, and each gate checks
// IsLaunching before it opens its button.
Task<> LocationMapGeneratorScript::EnableMiniGames() {
    co_await Delay(2);
    EventBus::Emit(MapMessages::EnableMiniGamesButtons);
}

void LocationMapGeneratorScript::CreateObjectsOnMap() {
    for (const MapObjectDataClass& entry : _parts.MapObjects.MapObjectsList) {
        SceneObject& decoration = _parts.DecorationsWrapper.Instantiate(_parts.Templates.Decoration);
        decoration.GetComponent<DecorationWrapperItemScript>()->InitWithMapObjectData(entry);
        // The glow becomes a child of the pad, so it takes on the pad's place and scale; its own
        // are reset to neutral.
        if (entry.Name == ShipParkingName) {
            decoration.Instantiate(_parts.Templates.ParkingEffect).SetLocalScale(1).SetLocalPosition(Vec3(0));
        }
    }
    for (const MiniGameDataScriptableObject& game : _miniGamesData->MiniGames) {
        // Games of another type get no item here; the tent of the micro-games is built by
        // AddMicroGamesEntry.
        if (game.MiniGameIdentifier.GameType == GameType::Mini) {
            SceneObject& item = _parts.MiniGamesWrapper.Instantiate(_parts.Templates.MiniGameItem, game);
            item.GetComponent<MiniGameWrapperItemScript>()->InitMiniGameWithMiniGameData(game);
        }
    }
    _miniGamesObjectAreCreated = true;
}

} // namespace Brindle::Hub
