#pragma once

#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/UI/Menu/MiniGameMenuEvents.h"

namespace Brindle {

class GenericMenuComponentScript;
class IEndGameComponent;
class IGameplayController;
class MiniGameNestedSceneLoaderScript;

/// A game's start menu. Once it has been shown, the exits of the pause and end-of-game screens lead back to it, and
/// its own way out is the pause button.
class MiniGameMenuComponentScript final : public Component {
public:
    explicit MiniGameMenuComponentScript(GenericMenuComponentScript& genericMenu)
        : _genericMenuComponent(genericMenu) {}

    PauseButtonPosition PauseButton = PauseButtonPosition::Left;
    /// Gives everything in the menu, previews included, this object's layer.
    bool OverrideLayer = false;
    int Columns = 4;
    std::string LayoutType = "grid";
    /// Asked to load when the scene starts, if the game has one. No game of the app sets it: each builds all its play
    /// in its own scene, so there is no further scene to load beneath the menu.
    MiniGameNestedSceneLoaderScript* NestedSceneLoader = nullptr;

    void Construct(IMiniGameMenuSettingsProvider& settingsProvider, IEndGameComponent& endGameComponent,
                   IGameplayController& gameplayController, IMenuItemDataProvider& itemDataProvider,
                   IPauseComponent& pauseComponent, Named<MiniGameIdSO, "MiniGameId"> miniGameId);

    bool WillShowOnStart() const;
    bool IsShown() const { return _state == State::Shown; }
    /// The first showing waits for the items.
    void SetIsShown(bool isShown);
    /// Leaves the game.
    void ForceExit();

private:
    enum class State { NotInitialized, Initializing, Shown, Hidden };

    void Start() override;
    Task<> StartWithMenu();
    void LoadNestedScene();
    Task<> Initialize();
    Task<> RefreshRatings();
    void ShowInternal();
    void HideInternal();
    void OnItemClicked(int index);
    void Emit(std::string_view eventName, int clickedOn = MiniGameMenuComponentEventArgs::NoItem);

    GenericMenuComponentScript& _genericMenuComponent;
    IMiniGameMenuSettingsProvider* _settingsProvider = nullptr;
    IEndGameComponent* _endGameComponent = nullptr;
    IGameplayController* _gameplayController = nullptr;
    IMenuItemDataProvider* _itemDataProvider = nullptr;
    IPauseComponent* _pauseComponent = nullptr;
    MiniGameIdSO _miniGameId;

    MenuItems _itemData;
    State _state = State::NotInitialized;
    Scope _backgroundHandlers{this};
    Scope _activeHandlers{this};
};

/// Adds a hidden start menu on a canvas of its own, which must lie above the game and below the pause screen.
MiniGameMenuComponentScript& AddMiniGameMenu(SceneObject& parent, int sortingOrder = 50, Sprite backdrop = {});

} // namespace Brindle
