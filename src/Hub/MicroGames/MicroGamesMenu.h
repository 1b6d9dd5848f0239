#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Foundation/UI/Menu/MenuItemData.h"
#include "Foundation/Utils/CustomKeyValuePair.h"

namespace Brindle {
class Button;
class GenericMenuComponentScript;
class ILearningAdaptivityDataProvider;
class MainMenuScript;
class IScenesNavigation;
class ScrollView;
struct MiniGameLearningInfoEntity;
} // namespace Brindle

namespace Brindle::Hub {

class MiniGamesLauncherScript;

/// The micro games that the menu may offer, in its order, with their tile pictures.
struct MicroGamesDataSO {
    using StringMiniGameDataPair = CustomKeyValuePair<std::string, MiniGameDataScriptableObject>;
    using MicroGameSpriteInfo = CustomKeyValuePair<std::string, Sprite>;

    std::vector<StringMiniGameDataPair> MiniGamesData;
    std::vector<MicroGameSpriteInfo> Sprites;

    /// Reads `content/microgames/menu.json`, and takes each game's data from the games' database by its name.
    static MicroGamesDataSO Load(const WrapperMiniGamesDatabaseScriptableObject& database);

    const MiniGameDataScriptableObject* GetGameData(std::string_view name) const;
    Sprite GetGameSprite(std::string_view name) const;
};

/// A game's load and the way home exclude each other: whichever begins first holds until the menu is gone.
enum class MenuState { Shown, Loading, Leaving };

/// The grid of the menu: a tile for each micro game that the learning data shows, padded with placeholders.
class MicroGamesWrapperScript final : public Component {
public:
    static constexpr int ColumnCount = 3;

    MicroGamesWrapperScript(GenericMenuComponentScript& genericMenuComponentScript, ScrollView& scrollRect)
        : _genericMenuComponentScript(genericMenuComponentScript), _scrollRect(scrollRect) {}

    /// The launcher, where there is one, gives the game its learning sessions and lays the menu on the scene stack.
    void Construct(const MicroGamesDataSO& microGamesDataSO,
                   ILearningAdaptivityDataProvider& learningAdaptivityDataProvider, IScenesNavigation& scenesNavigation,
                   MiniGamesLauncherScript* launcher, MainMenuScript* mainMenu);

    Task<MenuItems> GenerateItemsData();
    static bool IsMicroGameEnabled(const std::string& name, const std::vector<MiniGameLearningInfoEntity>& infos);

    /// The games that the tiles show, from the first tile on.
    const std::vector<MiniGameDataScriptableObject>& ShownGames() const { return _shownGames; }

    /// Opens a game for its tile. Once a scene is on its way, a further tap, on any tile, opens none, and the menu
    /// cannot be left.
    void Open(const MiniGameDataScriptableObject& game);

    /// Whether the menu may be left now: not while a game loads, and only once. After a yes no tile opens a game.
    bool TryLeave();

protected:
    void OnEnable() override;

private:
    Task<> Fill();
    Task<> Launch(MiniGameDataScriptableObject game);
    void EndLoading();

    GenericMenuComponentScript& _genericMenuComponentScript;
    ScrollView& _scrollRect;
    const MicroGamesDataSO* _microGamesDataSO = nullptr;
    ILearningAdaptivityDataProvider* _learningAdaptivityDataProvider = nullptr;
    IScenesNavigation* _scenesNavigation = nullptr;
    MiniGamesLauncherScript* _launcher = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    std::vector<MiniGameDataScriptableObject> _shownGames;
    MenuState _state = MenuState::Shown;
};

/// Goes back to the hub, unless a game is on its way.
class MicroGamesWrapperHomeScript final : public Component {
public:
    MicroGamesWrapperHomeScript(Button& button, MicroGamesWrapperScript& menu) : _button(button), _menu(menu) {}

    void Construct(IScenesNavigation& scenesNavigation, MainMenuScript* mainMenu);
    void BackToMainWrapper();

protected:
    /// The menu has a home button of its own; the app's back button, which a game may have shown, would be a second.
    void OnEnable() override;

private:
    Button& _button;
    MicroGamesWrapperScript& _menu;
    IScenesNavigation* _scenesNavigation = nullptr;
    MainMenuScript* _mainMenu = nullptr;
};

} // namespace Brindle::Hub
