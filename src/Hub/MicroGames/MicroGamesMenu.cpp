/*
 * Builds the micro-games menu and leads from it into a game or back out. MicroGamesDataSO::Load
 * joins the menu's list with the games database; the wrapper filters the result by the visibility
 * in the learning data and hands whole rows of tiles to the menu component. Open and TryLeave
 * share _state, so a launch and a return cannot both start: whichever comes first takes the menu
 * out of Shown, and only a failed launch brings it back.
 */
#include "Hub/MicroGames/MicroGamesMenu.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"
#include "Hub/Launch/MiniGamesLauncherScript.h"
#include "Learning/Core/MiniGameLearningInfo.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"
#include "MiniGameFramework/Session/MainMenuScript.h"

namespace Brindle::Hub {

namespace {

struct MenuEntry {
    std::string Name;
    std::string Picture;

    static constexpr auto Fields() {
        return std::tuple{Field{"Name", &MenuEntry::Name}, Field{"Picture", &MenuEntry::Picture}};
    }
};

std::string ToLower(std::string text) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold beyond ASCII.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace

MicroGamesDataSO MicroGamesDataSO::Load(const WrapperMiniGamesDatabaseScriptableObject& database) {
    MicroGamesDataSO data;
    const Json menu = Assets::GetJson("microgames/menu.json");
    if (menu.is_null()) {
        return data;
    }
    for (const MenuEntry& entry : menu.get<std::vector<MenuEntry>>()) {
        // The lower-case name serves as the identifier in the lookup, while the key keeps the
        // spelling of the menu's list. An entry the database does not know is left out of both
        // lists, so games and sprites stay in step.
        if (const MiniGameDataScriptableObject* game = database.GetMiniGameById(ToLower(entry.Name))) {
            data.MiniGamesData.push_back({entry.Name, *game});
            data.Sprites.push_back({entry.Name, Assets::GetSprite(entry.Picture)});
        }
    }
    return data;
}

// The match is exact, case included. The pointer leads into MiniGamesData and holds only while
// that vector is left unchanged.
const MiniGameDataScriptableObject* MicroGamesDataSO::GetGameData(std::string_view name) const {
    const auto found = std::ranges::find(MiniGamesData, name, &StringMiniGameDataPair::Key);
    return found == MiniGamesData.end() ? nullptr : &found->Value;
}

Sprite MicroGamesDataSO::GetGameSprite(std::string_view name) const {
    const auto found = std::ranges::find(Sprites, name, &MicroGameSpriteInfo::Key);
    return found == Sprites.end() ? Sprite() : found->Value;
}

void MicroGamesWrapperScript::Construct(const MicroGamesDataSO& microGamesDataSO,
                                        ILearningAdaptivityDataProvider& learningAdaptivityDataProvider,
                                        IScenesNavigation& scenesNavigation, MiniGamesLauncherScript* launcher,
                                        MainMenuScript* mainMenu) {
    _launcher = launcher;
    _mainMenu = mainMenu;
    _microGamesDataSO = &microGamesDataSO;
    _learningAdaptivityDataProvider = &learningAdaptivityDataProvider;
    _scenesNavigation = &scenesNavigation;
}

void MicroGamesWrapperScript::OnEnable() {
    Fill();
}

Task<> MicroGamesWrapperScript::Fill() {
    const MenuItems items = co_await GenerateItemsData();
    _genericMenuComponentScript.SetData(items, ColumnCount);
}

// A game without a learning entry counts as hidden, the same as one whose Visibility is off.
bool MicroGamesWrapperScript::IsMicroGameEnabled(const std::string& name,
                                                 const std::vector<MiniGameLearningInfoEntity>& infos) {
    const std::string identifier = ToLower(name);
    const auto found = std::ranges::find(infos, identifier, &MiniGameLearningInfoEntity::MiniGameIdentifier);
    return found != infos.end() && found->Visibility;
}

Task<MenuItems> MicroGamesWrapperScript::GenerateItemsData() {
    std::vector<MiniGameLearningInfoEntity> infos;
    for (const auto& info : co_await _learningAdaptivityDataProvider->GetMiniGameLearningInfos()) {
        infos.push_back(*info);
    }
    std::vector<const MicroGamesDataSO::StringMiniGameDataPair*> shown;
    for (const auto& pair : _microGamesDataSO->MiniGamesData) {
        if (IsMicroGameEnabled(pair.Key, infos)) {
            shown.push_back(&pair);
        }
    }
    const int count = static_cast<int>(shown.size());
    // Rounds up to whole rows, then to at least 9 tiles. With a ColumnCount of 3, for example, 10
    // games leave a remainder of 1 and give 10 + 3 - 1 = 12 tiles, while 4 games give 6 and so end
    // at 9.
    const int tileCount = std::max(count % ColumnCount == 0 ? count : count + ColumnCount - count % ColumnCount, 9);

    MenuItems items;
    _shownGames.clear();
    for (int position = 0; position < tileCount; ++position) {
        // Games come first and placeholders fill the rest, so an index into _shownGames is also
        // the position of that game's tile.
        if (position < count) {
            const auto& pair = *shown[position];
            items.push_back(std::make_shared<MenuItemData>(ItemState::Recommended, Sprite(), pair.Key,
                                                           _microGamesDataSO->GetGameSprite(pair.Key), 0, 0));
            _shownGames.push_back(pair.Value);
        } else {
            items.push_back(std::make_shared<MenuItemData>(ItemState::Placeholder, Sprite(), "", Sprite(), 0, 0));
        }
    }
    _scrollRect.ScrollsVertically = tileCount < 10 && tileCount - count < 6;
    co_return items;
}

void MicroGamesWrapperScript::Open(const MiniGameDataScriptableObject& game) {
    if (_state != MenuState::Shown) {
        return;
    }
    _state = MenuState::Loading;
    // The back key would pop the menu from under the game's push, and the game would come back to the hub.
    if (_mainMenu) {
        _mainMenu->SetCustomBackButtonBehaviour();
    }
    Launch(game);
}

// Claims the menu for leaving and tells the caller whether it may pop the scene. A launch in
// progress or an earlier claim gives false, and after a true answer Open refuses as well.
bool MicroGamesWrapperScript::TryLeave() {
    if (_state != MenuState::Shown) {
        return false;
    }
    _state = MenuState::Leaving;
    return true;
}

// Gives back the back key only. _state stays Loading after a good launch, so the menu takes no
// further taps while the game comes up.
void MicroGamesWrapperScript::EndLoading() {
    if (_mainMenu) {
        _mainMenu->SetNativeBackButtonBehaviour();
    }
}

// The game is taken by value because the coroutine can outlive the reference that Open was given.
Task<> MicroGamesWrapperScript::Launch(MiniGameDataScriptableObject game) {
    try {
        // Through the launcher, not a bare push: a micro game needs the learning sessions and run record it binds.
        if (_launcher) {
            const SceneLoad load =
                co_await _launcher->LaunchMiniGamePAD(game.MiniGameIdentifier, game.GamePlaySceneName);
            // From here the scene loader holds the back key until the game's first frame, whose own key then works.
            EndLoading();
            load->AllowSceneActivation = true;
            co_await load->AsTask();
        } else {
            const SceneLoad load = co_await _scenesNavigation->PushSceneWithExtraBindingsPADAsync(
                game.GamePlaySceneName, game.MiniGameIdentifier.Value, {}, SceneActivation::OnLoad);
            EndLoading();
            // Without the launcher the push may yield no load, and then there is nothing to wait
            // for.
            if (load) {
                co_await load->AsTask();
            }
        }
    } catch (const std::exception& error) {
        // A game that cannot be opened leaves the menu as it was, for another tile.
        CDebug::LogError("{} could not be opened: {}", game.MiniGameIdentifier.Value, error.what());
        EndLoading();
        _state = MenuState::Shown;
    }
}

void MicroGamesWrapperHomeScript::Construct(IScenesNavigation& scenesNavigation, MainMenuScript* mainMenu) {
    _scenesNavigation = &scenesNavigation;
    _mainMenu = mainMenu;
    _button.OnClick.Add(this, &MicroGamesWrapperHomeScript::BackToMainWrapper);
}

void MicroGamesWrapperHomeScript::OnEnable() {
    if (_mainMenu) {
        _mainMenu->HideBackButton();
    }
}

// Popping only after a successful claim keeps a double tap from popping twice, and a tap during a
// launch from popping at all.
void MicroGamesWrapperHomeScript::BackToMainWrapper() {
    if (_menu.TryLeave()) {
        _scenesNavigation->PopAsync();
    }
}

} // namespace Brindle::Hub
