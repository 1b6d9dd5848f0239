/*
 * Ties a menu tile to one game and keeps it locked until the game's content is there. Construct,
 * OnEnable and OnItemShown each lead to SetUpTile, which looks the game up by the shown name and
 * passes on to CheckContentDownload. That either unlocks the tile or subscribes to the downloader,
 * whose news leads back to the same check. A tap on an unlocked tile goes through Load to the menu
 * above it.
 */
#include "Hub/MicroGames/MicroGameButtonScript.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Menu/GenericMenuItemScript.h"
#include "Hub/Launch/MiniGameItemPermissionStatesScript.h"
#include "Hub/Map/MiniGameDownloadProgressControllerScript.h"
#include "Hub/MicroGames/MicroGamesMenu.h"
#include "MiniGameFramework/Downloads/AssetBundlesDownloader.h"

namespace Brindle::Hub {

void MicroGameButtonScript::Construct(const MicroGamesDataSO& microGamesDataSO, IAssetsDownloader* assetsDownloader) {
    _microGamesDataSO = &microGamesDataSO;
    _assetsDownloader = assetsDownloader;
    SetUpTile();
}

// The shown name reaches the tile through this event alone. On an object without a
// GenericMenuItemScript it stays empty, and SetUpTile returns at once.
void MicroGameButtonScript::OnAttach() {
    if (auto* view = Object().GetComponent<GenericMenuItemScript>()) {
        view->OnItemShown.Add(this, &MicroGameButtonScript::OnItemShown);
    }
}

void MicroGameButtonScript::Awake() {
    _parts.NormalButton.OnClick.Add(this, &MicroGameButtonScript::Load);
    // A tap on a tile that waits for its content does nothing; the cloud above it asks for the content first.
    _parts.InactiveButton.OnClick.Add(this, [] {});
}

void MicroGameButtonScript::OnEnable() {
    SetUpTile();
}

void MicroGameButtonScript::OnDisable() {
    _downloadSubscription.reset();
}

void MicroGameButtonScript::OnItemShown(const MenuItemData& item) {
    _shownName = item.Label;
    SetUpTile();
}

void MicroGameButtonScript::SetUpTile() {
    // The tile may be shown before it is constructed, and a pooled tile is shown again with another game.
    if (!_microGamesDataSO || _shownName.empty()) {
        return;
    }
    const MiniGameDataScriptableObject* game = _microGamesDataSO->GetGameData(_shownName);
    // A name the data does not know leaves this empty, which locks the tile and makes Load return.
    _miniGameData = game ? std::optional(*game) : std::nullopt;
    // A pooled tile may still listen for its former game, so that subscription goes before the new
    // game is checked.
    _downloadSubscription.reset();
    if (!_miniGameData) {
        SetInteractable(false);
        return;
    }
    if (auto* badges = Object().GetComponent<MiniGameItemPermissionStatesScript>()) {
        badges->Init(_miniGameData->MiniGameIdentifier, _miniGameData->Dependencies);
    }
    CheckContentDownload();
}

void MicroGameButtonScript::CheckContentDownload() {
    auto* progress = Object().GetComponent<MiniGameDownloadProgressControllerScript>();
    if (!_assetsDownloader || _assetsDownloader->IsContentDownloaded(_miniGameData->Dependencies)) {
        if (progress) {
            progress->StopDownloadTracking();
        }
        SetInteractable(true);
        return;
    }
    SetInteractable(false);
    _downloadSubscription.emplace(WhileEnabled());
    _assetsDownloader->OnContentDownloaded.Add(*_downloadSubscription, this,
                                               &MicroGameButtonScript::OnContentDownloaded);
    if (progress) {
        progress->StartDownloadTracking(_miniGameData->Dependencies, _miniGameData->MiniGameIdentifier);
    }
}

// The news may concern other content, so the labels are compared by hash code and foreign ones
// ignored. Reading _miniGameData unchecked holds because the subscription is made only with a game
// set, and SetUpTile drops it before giving up on an unknown name.
void MicroGameButtonScript::OnContentDownloaded(const ContentLabels& labels) {
    if (AssetBundlesDownloader::GetLabelsHashCode(labels) !=
        AssetBundlesDownloader::GetLabelsHashCode(_miniGameData->Dependencies)) {
        return;
    }
    _downloadSubscription.reset();
    // Asks the downloader again instead of unlocking directly, so the one path also stops the
    // progress display, or subscribes anew if content is still missing.
    CheckContentDownload();
}

void MicroGameButtonScript::Load() {
    if (!IsInteractable() || !_miniGameData) {
        return;
    }
    if (auto* menu = Object().GetComponentInParent<MicroGamesWrapperScript>()) {
        menu->Open(*_miniGameData);
    }
}

// Keeps the two buttons opposite: the cover is active while the tile itself cannot be pressed. The
// result is the value passed in, not the former state.
bool MicroGameButtonScript::SetInteractable(bool value) {
    _parts.NormalButton.SetInteractable(value);
    _parts.InactiveButton.Object().SetActive(!value);
    return value;
}

bool MicroGameButtonScript::IsInteractable() const {
    return _parts.NormalButton.IsInteractable();
}

namespace {

SceneObject& AddGameTile(const ObjectTemplate& standardTile, SceneObject& parent) {
    SceneObject& tile = standardTile(parent);
    UiRect& box = UiRect::Of(tile);
    Button& normal = tile.AddComponent<Button>();
    // The cover below tells that the tile waits; greying the whole card would grey its ring too.
    normal.SetDisabledTint(Palette::White);
    Image& cover = Ui::AddPlate(box, "InactiveButton", Place::Fill(8), Palette::Night.WithAlpha(0.45f), 60);
    Button& inactive = cover.Object().AddComponent<Button>();
    inactive.PressSound.clear();
    inactive.Motion = PressMotion::None;
    cover.Object().SetActive(false);
    AddDownloadProgress(box);
    AddPermissionBadges(box);
    tile.AddComponent<MicroGameButtonScript>(MicroGameButtonScript::Parts{normal, inactive});
    return tile;
}

} // namespace

GenericItemsConfigScriptableObject MicroGameTiles() {
    GenericItemsConfigScriptableObject config = GenericItemsConfigScriptableObject::Standard();
    for (auto& [state, prefab] : config.ItemPrefabs) {
        if (state == ItemState::Recommended) {
            // The standard template is copied into the lambda before prefab is overwritten.
            // Captured by reference, it would be the new template calling itself, and it would
            // dangle once the local config is gone.
            prefab = [standardTile = prefab](SceneObject& parent) -> SceneObject& {
                return AddGameTile(standardTile, parent);
            };
        }
    }
    return config;
}

} // namespace Brindle::Hub
