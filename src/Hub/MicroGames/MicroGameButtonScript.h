#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Foundation/UI/Menu/MenuTiles.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"

#include <optional>

namespace Brindle {
class Button;
class MenuItemData;
} // namespace Brindle

namespace Brindle::Hub {

struct MicroGamesDataSO;

/// A game's tile in the micro-games menu. It takes the game from the name on the item it shows, holds back with a
/// cloud or a ring while the game's content is still on its way, and opens the game through the menu.
class MicroGameButtonScript final : public Component {
public:
    struct Parts {
        /// The tile itself, so that a press squeezes the whole card.
        Button& NormalButton;
        /// Covers the tile while it cannot be pressed, and swallows taps.
        Button& InactiveButton;
    };

    explicit MicroGameButtonScript(Parts parts) : _parts(parts) {}

    /// A menu scene without a downloader, as in a test of the grid alone, counts all content as there.
    void Construct(const MicroGamesDataSO& microGamesDataSO, IAssetsDownloader* assetsDownloader);

    void Load();
    bool SetInteractable(bool value);
    bool IsInteractable() const;

    /// Empty until the tile is given an item whose name the menu's data knows.
    const std::optional<MiniGameDataScriptableObject>& MiniGameData() const { return _miniGameData; }

protected:
    void OnAttach() override;
    void Awake() override;
    /// A tile switched off misses the news of its content, so it looks again when it is back.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemShown(const MenuItemData& item);
    void SetUpTile();
    void CheckContentDownload();
    void OnContentDownloaded(const ContentLabels& labels);

    Parts _parts;
    const MicroGamesDataSO* _microGamesDataSO = nullptr;
    IAssetsDownloader* _assetsDownloader = nullptr;
    std::string _shownName;
    std::optional<MiniGameDataScriptableObject> _miniGameData;
    std::optional<Scope> _downloadSubscription;
};

/// The menu's tiles: the app's own, where a game's tile also carries a MicroGameButtonScript with its download
/// progress and permission badges.
GenericItemsConfigScriptableObject MicroGameTiles();

} // namespace Brindle::Hub
