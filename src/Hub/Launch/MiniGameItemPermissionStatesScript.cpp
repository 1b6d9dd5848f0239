/*
 * Shows on a game's item which permission or account link is still missing. Construct decides
 * whether all services are there, Init names the game and its content, and Update polls until that
 * content is downloaded, then judges the badges once. After that, a linked account triggers each
 * new judgement through the subscription made in OnEnable.
 */
#include "Hub/Launch/MiniGameItemPermissionStatesScript.h"

#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"
#include "Platform/Device/Permissions.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {

void MiniGameItemPermissionStatesScript::Construct(const MiniGameIdCatalogueSO& miniGameIdCatalogue,
                                                   ABTestingController* abTestingController,
                                                   IAssetsDownloader* assetsDownloader,
                                                   FirebaseAuthController* firebaseAuthController,
                                                   Permissions* permissions) {
    _miniGameIdCatalogue = &miniGameIdCatalogue;
    _abTestingController = abTestingController;
    _assetsDownloader = assetsDownloader;
    _firebaseAuthController = firebaseAuthController;
    _permissions = permissions;
    // With a service missing the flag is false, which keeps Update from using a null downloader.
    // The flag starts out true, so Construct must come before the first Update that follows Init.
    _doDownloadChecking = _abTestingController && _assetsDownloader && _firebaseAuthController && _permissions;
}

void MiniGameItemPermissionStatesScript::Init(MiniGameIdSO miniGameId, std::vector<std::string> miniGameDependencies) {
    _miniGameId = std::move(miniGameId);
    _miniGameDependencies = std::move(miniGameDependencies);
}

void MiniGameItemPermissionStatesScript::OnEnable() {
    // The subscription needs the controller at this moment; a Construct that comes after enabling
    // does not add it.
    if (!_firebaseAuthController) {
        return;
    }
    _firebaseAuthController->OnAccountLinked.Add(WhileEnabled(), [this] {
        // A link made while the download is still awaited needs no handling here, since Update
        // will read the account's state when it first judges the badges.
        if (!_doDownloadChecking) {
            UpdateStates();
        }
    });
}

void MiniGameItemPermissionStatesScript::Update() {
    if (_doDownloadChecking && !_miniGameId.Value.empty() &&
        _assetsDownloader->IsContentDownloaded(_miniGameDependencies)) {
        UpdateStates();
        // Ends the polling and, from here on, lets OnAccountLinked refresh the badges.
        _doDownloadChecking = false;
    }
}

bool MiniGameItemPermissionStatesScript::WasAccountLinked() const {
    return _abTestingController->GetConfig<ABLogInScriptableObject>().Data.WasAccountLinked;
}

void MiniGameItemPermissionStatesScript::UpdateStates() {
    // OnAccountLinked can lead here although some services are missing, because their absence also
    // turns the download check off.
    if (!_permissions || !_abTestingController) {
        return;
    }
    // The platform's permissions are read directly: a static NativePermissions wrapper would only pass them on.
    if (_miniGameId == _miniGameIdCatalogue->ARPhoto) {
        _badges.CameraPermissionScenenode.SetActive(!_permissions->IsGranted(PermissionType::Camera));
    } else if (_miniGameId == _miniGameIdCatalogue->Maze) {
        // The account is asked for only after the microphone. Without the microphone just its
        // badge shows; with it but no linked account, just the account badge; with both, neither.
        // Games other than these two keep their badges hidden.
        const bool hasMicrophone = _permissions->IsGranted(PermissionType::Microphone);
        _badges.MicPermissionScenenode.SetActive(!hasMicrophone);
        _badges.AccountPermissionScenenode.SetActive(hasMicrophone && !WasAccountLinked());
    }
}

MiniGameItemPermissionStatesScript& AddPermissionBadges(UiRect& item) {
    const auto addBadge = [&](std::string name, const char* picture) -> SceneObject& {
        // All three badges take the same place, which works because UpdateStates shows at most one
        // of them for a game.
        Image& badge = Ui::AddImage(item, std::move(name), Place::TopLeft({20, 20}, {170, 170}), picture);
        badge.Object().SetActive(false);
        return badge.Object();
    };
    return item.Object().AddComponent<MiniGameItemPermissionStatesScript>(MiniGameItemPermissionStatesScript::Badges{
        addBadge("CameraBadge", "hub/badge_camera"), addBadge("MicrophoneBadge", "hub/badge_microphone"),
        addBadge("AccountBadge", "hub/badge_account")});
}

} // namespace Brindle::Hub
