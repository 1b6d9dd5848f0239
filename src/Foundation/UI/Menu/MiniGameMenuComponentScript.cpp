/*
 * Runs a game's start menu as a small state machine that joins the pause and end-of-game services
 * to a generic menu of items. The first showing goes through Initialize, which hooks the exits and
 * awaits the items; later ones refresh the ratings and go straight to ShowInternal. Two scopes
 * hold the subscriptions: the background one keeps the exits leading back to the menu, the active
 * one lasts while the menu is shown. Construct must have run before Start, which already asks the
 * settings provider.
 */
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/MiniGameNestedSceneLoaderScript.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"

namespace Brindle {

MiniGameMenuComponentScript& AddMiniGameMenu(SceneObject& parent, int sortingOrder, Sprite backdrop) {
    SceneObject& canvas = Ui::AddCanvas(parent, "MiniGameMenu", sortingOrder).Object();
    // The generic menu's object starts inactive and ShowInternal switches it on, so no empty grid
    // is seen while the items load.
    auto& menu = AddGenericMenu(canvas, std::move(backdrop));
    menu.Object().SetActive(false);
    return canvas.AddComponent<MiniGameMenuComponentScript>(menu);
}

void MiniGameMenuComponentScript::Construct(IMiniGameMenuSettingsProvider& settingsProvider,
                                            IEndGameComponent& endGameComponent,
                                            IGameplayController& gameplayController,
                                            IMenuItemDataProvider& itemDataProvider, IPauseComponent& pauseComponent,
                                            Named<MiniGameIdSO, "MiniGameId"> miniGameId) {
    // The services are kept as plain pointers, so they must outlive this component.
    _settingsProvider = &settingsProvider;
    _endGameComponent = &endGameComponent;
    _gameplayController = &gameplayController;
    _itemDataProvider = &itemDataProvider;
    _pauseComponent = &pauseComponent;
    _miniGameId = *miniGameId;
}

bool MiniGameMenuComponentScript::WillShowOnStart() const {
    return _settingsProvider->IsMenuOnStartRequired(_miniGameId.Value);
}

// Requests that don't fit the state are dropped. While Initializing, both showing and hiding do
// nothing, so two quick exit taps can't start a second load, and a hide asked for during the load
// doesn't stop the menu from appearing.
void MiniGameMenuComponentScript::SetIsShown(bool isShown) {
    if (isShown && _state == State::NotInitialized) {
        Initialize();
    } else if (isShown && _state == State::Hidden) {
        RefreshRatings();
        ShowInternal();
    } else if (!isShown && _state == State::Shown) {
        HideInternal();
    }
}

void MiniGameMenuComponentScript::ForceExit() {
    // The event goes out before the pause component is told to leave, so listeners hear of the
    // exit while the game is still there. ContinueSceneManagement pairs with the suspension in
    // Initialize.
    Emit(MiniGameMenuEventNames::MenuExitedEventName);
    _gameplayController->ContinueSceneManagement();
    _pauseComponent->ForceExit();
}

void MiniGameMenuComponentScript::Start() {
    if (WillShowOnStart()) {
        StartWithMenu();
    } else {
        LoadNestedScene();
    }
}

Task<> MiniGameMenuComponentScript::StartWithMenu() {
    SetIsShown(true);
    // The menu is asked for a frame before the nested scene. This waits one frame, not for the
    // items, so the nested scene may be asked to load while they are still on their way.
    co_await NextFrame();
    LoadNestedScene();
}

void MiniGameMenuComponentScript::LoadNestedScene() {
    if (NestedSceneLoader) {
        NestedSceneLoader->Load();
    }
}

Task<> MiniGameMenuComponentScript::Initialize() {
    // Set before the first wait, so that SetIsShown ignores further requests until the items are
    // there.
    _state = State::Initializing;
    _gameplayController->SuspendSceneManagement();
    // These handlers stay when the menu hides, since an exit tapped during play has to find its
    // way back here.
    _endGameComponent->OnExitButtonTapped.Add(_backgroundHandlers, [this] { SetIsShown(true); });
    _pauseComponent->OnExit.Add(_backgroundHandlers, [this] { SetIsShown(true); });

    try {
        _itemData = co_await _itemDataProvider->Provide();
        _genericMenuComponent.SetData(_itemData, Columns);
    } catch (...) {
        // With no menu and the exits suspended, the child could never leave.
        CDebug::LogError("The menu's items could not be loaded: {}", Failures::Describe(std::current_exception()));
        // Dropping the handlers and returning to NotInitialized lets a later showing start afresh
        // without subscribing twice.
        _backgroundHandlers.Reset();
        _state = State::NotInitialized;
        ForceExit();
        co_return;
    }
    if (OverrideLayer) {
        _genericMenuComponent.Object().SetLayerRecursively(Object().Layer());
    }
    ShowInternal();
}

// Copies fresh ratings into the items already on show, matched by label. Items that are new in the
// fresh list are not added and vanished ones keep their old rating, so the indexes reported with
// taps stay the same. SetIsShown does not wait for this, so the menu can appear before the new
// ratings arrive.
Task<> MiniGameMenuComponentScript::RefreshRatings() {
    const MenuItems freshItems = co_await _itemDataProvider->Provide();
    for (const auto& item : _itemData) {
        const auto fresh = std::ranges::find(freshItems, item->Label, &MenuItemData::Label);
        if (fresh != freshItems.end()) {
            item->SetRating((*fresh)->Rating());
        }
    }
}

void MiniGameMenuComponentScript::ShowInternal() {
    _pauseComponent->SetPauseButtonEnabled(true, PauseButton);
    _pauseComponent->SetPauseButtonActive(true, PauseButton);
    _pauseComponent->SetStraightExit(true);
    _genericMenuComponent.OnItemClicked.Add(_activeHandlers, this, &MiniGameMenuComponentScript::OnItemClicked);
    _pauseComponent->OnPause.Add(_activeHandlers, this, &MiniGameMenuComponentScript::ForceExit);
    // The state changes before Emit, which reads IsShown() for the event; the other way round,
    // listeners would be told the old visibility.
    _state = State::Shown;
    _genericMenuComponent.Object().SetActive(true);
    Emit(MiniGameMenuEventNames::MenuVisibilityChangedEventName);
}

void MiniGameMenuComponentScript::HideInternal() {
    _pauseComponent->SetStraightExit(false);
    // Ends the item taps and the link from pause to ForceExit, so that pausing during play no
    // longer leaves the game through this menu.
    _activeHandlers.Reset();
    _state = State::Hidden;
    _genericMenuComponent.Object().SetActive(false);
    Emit(MiniGameMenuEventNames::MenuVisibilityChangedEventName);
}

void MiniGameMenuComponentScript::OnItemClicked(int index) {
    // Hiding comes first, so listeners get the visibility change and then the tap, both with
    // IsShown false.
    SetIsShown(false);
    Emit(MiniGameMenuEventNames::MenuOnClickEventName, index);
}

void MiniGameMenuComponentScript::Emit(std::string_view eventName, int clickedOn) {
    EventBus::Emit(eventName,
                   MiniGameMenuComponentEventArgs{IsShown(), _miniGameId.Value, clickedOn, LayoutType, _itemData});
}

} // namespace Brindle
