/*
 * Decides when a game on the map can be tapped, and what the tap does. The gate script hears the
 * enable and disable messages, weighs a running launch, the download and the tutorial, and sets
 * the click script on the same object. The click script swaps a normal and an inactive button and
 * remembers the reason for analytics. A tap on an open game closes all listening gates through the
 * bus, then hands the game to the map or, for the micro-games entry, opens the scene itself.
 */
#include "Hub/Map/MiniGameButtons.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Hub/Launch/MiniGamesLauncherScript.h"
#include "Hub/Map/Highlights.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MapEvents.h"
#include "Hub/Map/MiniGameDownloadProgressControllerScript.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Downloads/AssetBundlesDownloader.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

// The button

void OnButtonClickControllerBaseScript::Construct(Analytics& analytics,
                                                  LocationMapGeneratorScript* locationMapGenerator) {
    _analytics = &analytics;
    _locationMapGenerator = locationMapGenerator;
}

void OnButtonClickControllerBaseScript::Init(std::string gameName, MiniGameIdSO miniGameId,
                                             std::string gamePlaySceneName) {
    _gameName = std::move(gameName);
    _miniGameIdentifier = std::move(miniGameId);
    _gamePlaySceneName = std::move(gamePlaySceneName);
}

// Exactly one of the two buttons takes taps afterwards. With false and Tutorial the padlock shows;
// with true and Tutorial it doesn't, and the reason is merely stored.
bool OnButtonClickControllerBaseScript::SetInteractable(bool value, std::string reason) {
    if (_parts.Padlock) {
        _parts.Padlock->SetActive(!value && reason == DisabledReasons::Tutorial);
    }
    // Moved only after the padlock's comparison above, which still needs the text.
    _reason = std::move(reason);
    _parts.NormalButton.SetInteractable(value);
    _parts.InactiveButton.Object().SetActive(!value);
    return value;
}

bool OnButtonClickControllerBaseScript::IsInteractable() const {
    return _parts.NormalButton.IsInteractable();
}

// Listening begins here the first time and in OnEnable after that. The flag keeps an OnEnable that
// comes before Start from adding the listeners twice.
void OnButtonClickControllerBaseScript::Start() {
    _hasStarted = true;
    Listen();
}

void OnButtonClickControllerBaseScript::OnEnable() {
    if (_hasStarted) {
        Listen();
    }
}

void OnButtonClickControllerBaseScript::Listen() {
    _parts.NormalButton.OnClick.Add(WhileEnabled(), this, &OnButtonClickControllerBaseScript::OnNormalButtonClick);
    _parts.InactiveButton.OnClick.Add(WhileEnabled(), this,
                                      &OnButtonClickControllerBaseScript::LogTapOnInactiveMiniGame);
}

void OnButtonClickControllerBaseScript::OnDisable() {
    // WhileEnabled ends here, and the listeners with it.
}

void OnButtonClickControllerBaseScript::OnNormalButtonClick() {
    OpenGame();
}

// Without a map there is nothing to ask, and no launch is assumed.
bool OnButtonClickControllerBaseScript::IsLaunchUnderWay() const {
    return _locationMapGenerator && _locationMapGenerator->IsLaunching();
}

// Showing the map again is what reopens the games: for a returning user with no launch under way
// it sends EnableMiniGamesButtons after its pause.
void OnButtonClickControllerBaseScript::OnPermissionDenied() {
    if (_locationMapGenerator) {
        _locationMapGenerator->ShowMapWrapperAndGenerateMapObjects();
    }
}

void OnButtonClickControllerBaseScript::LogOnWrapperMiniGameTap() {
    _analytics->LogEventWithParam(WrapperAnalyticsEvents::OnWrapperMinigameTap, AnalyticsType::Tarvex,
                                  {{WrapperAnalyticsEvents::GameNameParam, _miniGameIdentifier.Value}});
}

// Such a tap gives two events: the general one that open games log too, and one with the reason
// stored by SetInteractable.
void OnButtonClickControllerBaseScript::LogTapOnInactiveMiniGame() {
    LogOnWrapperMiniGameTap();
    _analytics->LogEventWithParam(WrapperAnalyticsEvents::OnWrapperDisabledMinigameTapped,
                                  {{WrapperAnalyticsEvents::GameNameParam, _miniGameIdentifier.Value},
                                   {WrapperAnalyticsEvents::MinigameDisabledReason, _reason}});
}

void OnButtonClickControllerScript::OpenGame() {
    // Logged before the check, so a tap counts even when a launch under way makes it do nothing.
    LogOnWrapperMiniGameTap();
    if (IsLaunchUnderWay()) {
        return;
    }
    // Every button goes inactive at once, so that a second tap, here or on another game, starts nothing.
    EventBus::Emit(MapMessages::DisableMiniGamesButtons);
    // The button passes itself along; the launch is up to whoever listens to the map's event.
    if (_locationMapGenerator) {
        _locationMapGenerator->OnMiniGameChosen.Invoke(*this);
    }
}

// The last two may be null: without navigation a tap is only logged, and without a launcher the
// scene is pushed directly.
void OnMicroWrapperButtonClick::Construct(Analytics& analytics, LocationMapGeneratorScript* locationMapGenerator,
                                          IScenesNavigation* scenesNavigation, MiniGamesLauncherScript* launcher) {
    OnButtonClickControllerBaseScript::Construct(analytics, locationMapGenerator);
    _scenesNavigation = scenesNavigation;
    _launcher = launcher;
}

// Navigation is checked before LeaveForScene, because that call claims the hub as it answers. In
// the other order a missing navigation would leave the hub marked as leaving, with no scene to
// follow.
void OnMicroWrapperButtonClick::OpenGame() {
    LogOnWrapperMiniGameTap();
    // The menu needs no permission, and must not open while a game's launch is under way.
    if (!_scenesNavigation || (_locationMapGenerator && !_locationMapGenerator->LeaveForScene())) {
        return;
    }
    EventBus::Emit(MapMessages::DisableMiniGamesButtons);
    CDebug::Log("Load {} scene via assetbundles", _miniGameIdentifier.Value);
    Launch();
}

Task<> OnMicroWrapperButtonClick::Launch() {
    if (!_launcher) {
        // Without the launcher the scene activates itself as soon as it has loaded, so there is no
        // load to release here.
        _scenesNavigation->PushSceneWithExtraBindingsPADAsync(_gamePlaySceneName, _miniGameIdentifier.Value, {},
                                                              SceneActivation::OnLoad);
        co_return;
    }
    try {
        const SceneLoad load = co_await _launcher->LaunchMiniGamePAD(_miniGameIdentifier, _gamePlaySceneName);
        // Activation is allowed before the wait; the other way round, the wait could hang on a
        // load that is still held back.
        load->AllowSceneActivation = true;
        co_await load->AsTask();
    } catch (const std::exception& error) {
        // The child stays on the map, which must come back to life.
        CDebug::LogError("The {} scene could not be opened: {}", _miniGameIdentifier.Value, error.what());
        // The claim is given back before the message goes out: as long as IsLaunching holds,
        // EnableButton turns back and the games would stay closed.
        if (_locationMapGenerator) {
            _locationMapGenerator->StayInHub();
        }
        EventBus::Emit(MapMessages::ShowIdleAnimation);
    }
}

// The gate

void MiniGamesButtonsControllerScript::Construct(ISharedDataService& sharedDataService,
                                                 IAssetsDownloader& assetsDownloader,
                                                 const MiniGameIdCatalogueSO& miniGameIds,
                                                 LocationMapGeneratorScript* locationMapGenerator) {
    _sharedDataService = &sharedDataService;
    _assetsDownloader = &assetsDownloader;
    _miniGameIds = &miniGameIds;
    _locationMapGenerator = locationMapGenerator;
}

// The beam and the download progress may be missing, and their uses check for that. The click
// script is required.
void MiniGamesButtonsControllerScript::OnAttach() {
    _cylinderControllerScript = Object().GetComponent<CylinderControllerScript>();
    _downloadProgressControllerScript = Object().GetComponent<MiniGameDownloadProgressControllerScript>();
    _miniGameButtonScript = Object().GetComponent<OnButtonClickControllerBaseScript>();
}

void MiniGamesButtonsControllerScript::Init(MiniGameIdSO miniGameId, ContentLabels miniGameDependencies) {
    _miniGameId = std::move(miniGameId);
    _miniGameDependencies = std::move(miniGameDependencies);
}

// The same pairing with OnEnable as in the click script, so the messages are not heard twice.
void MiniGamesButtonsControllerScript::Start() {
    _hasStarted = true;
    Listen();
}

void MiniGamesButtonsControllerScript::OnEnable() {
    if (_hasStarted) {
        Listen();
    }
}

void MiniGamesButtonsControllerScript::Listen() {
    EventBus::Listen(MapMessages::EnableMiniGamesButtons, WhileEnabled(), this,
                     &MiniGamesButtonsControllerScript::EnableButton);
    EventBus::Listen(MapMessages::DisableMiniGamesButtons, WhileEnabled(), this,
                     &MiniGamesButtonsControllerScript::DisableButton);
}

// The download listener has a subscription of its own, so that it can also end early. After a
// pause, the next EnableButton makes a new one if the content is still missing.
void MiniGamesButtonsControllerScript::OnDisable() {
    _downloadSubscription.reset();
}

// Checks the launch first, then the download, then the tutorial. At step 0 Dressup stays closed
// with a padlock and the other games open; at step 1 all open, Dressup too. An item that ignores
// the tutorial opens at any step.
void MiniGamesButtonsControllerScript::EnableButton() {
    // Once a launch has begun, nothing but its calling off may wake the map, or a second push would spoil the stack.
    if (_locationMapGenerator && _locationMapGenerator->IsLaunching()) {
        return;
    }
    // When this is false, the button, the beam and the progress have already been set for a
    // running download.
    if (!CheckContentDownload()) {
        return;
    }
    const auto hubData = HubAppData(_sharedDataService);
    // Missing hub data counts as step 0, so Dressup is held back then too.
    const int tutorialStep = hubData ? hubData->TutorialStep : 0;
    if (_tutorial == Tutorial::Ignores) {
        _miniGameButtonScript->SetInteractable(true, DisabledReasons::Unhandled);
    } else if (tutorialStep == 1) {
        _miniGameButtonScript->SetInteractable(true, DisabledReasons::Tutorial);
    } else {
        _miniGameButtonScript->SetInteractable(true, DisabledReasons::Unhandled);
        if (tutorialStep == 0 && _miniGameId == _miniGameIds->Dressup) {
            // Overrides the line before the check: the last call decides the state and the stored
            // reason.
            _miniGameButtonScript->SetInteractable(false, DisabledReasons::Tutorial);
        }
    }
    SetCylinderVisibility();
}

// More than a question: if content is missing, it also closes the button, starts the progress and
// subscribes to the end of the download.
bool MiniGamesButtonsControllerScript::CheckContentDownload() {
    if (_assetsDownloader->IsContentDownloaded(_miniGameDependencies)) {
        if (_downloadProgressControllerScript) {
            _downloadProgressControllerScript->StopDownloadTracking();
        }
        return true;
    }
    // The enable message can come again while the download still runs; a second subscription would
    // then handle its end twice.
    if (!_downloadSubscription) {
        _downloadSubscription.emplace(WhileEnabled());
        _assetsDownloader->OnContentDownloaded.Add(*_downloadSubscription, this,
                                                   &MiniGamesButtonsControllerScript::OnContentDownloaded);
    }
    _miniGameButtonScript->SetInteractable(false, DisabledReasons::ContentDownload);
    SetCylinderVisibility();
    if (_downloadProgressControllerScript) {
        _downloadProgressControllerScript->StartDownloadTracking(_miniGameDependencies, _miniGameId);
    }
    return false;
}

// The event also reports other games' downloads, so the labels are compared by hash code. One that
// ends after DisableButton must not open the item in the middle of a launch.
void MiniGamesButtonsControllerScript::OnContentDownloaded(const ContentLabels& assetLabels) {
    if (_isMinigameLaunched || AssetBundlesDownloader::GetLabelsHashCode(assetLabels) !=
                                   AssetBundlesDownloader::GetLabelsHashCode(_miniGameDependencies)) {
        return;
    }
    // Dropped before EnableButton, which checks the content again and can then subscribe afresh if
    // something is still missing.
    _downloadSubscription.reset();
    EnableButton();
}

void MiniGamesButtonsControllerScript::DisableButton() {
    // Read by OnContentDownloaded alone; a later enable message still opens the button.
    _isMinigameLaunched = true;
    _miniGameButtonScript->SetInteractable(false, DisabledReasons::MiniGameLaunch);
    SetCylinderVisibility();
}

// The beam copies the button's state, so this has to come after SetInteractable. The id goes along
// because the beam reacts only to its own game's.
void MiniGamesButtonsControllerScript::SetCylinderVisibility() {
    if (_cylinderControllerScript) {
        _cylinderControllerScript->SetCylinderVisibility(_miniGameButtonScript->IsInteractable(), _miniGameId);
    }
}

} // namespace Brindle::Hub
