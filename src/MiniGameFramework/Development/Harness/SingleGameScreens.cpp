/*
 * Builds plain pause, end and dialog screens in code, and turns taps on them into events or
 * callbacks. Each OnAttach creates its widgets once, hidden at first, and keeps pointers to them.
 * The other methods show, fill or enable those widgets, so attachment has to come first. The
 * screens decide nothing about the game: the pause and end screens raise events for their
 * listeners, and the dialog calls the functions in the content that it was last given.
 */
#include "MiniGameFramework/Development/Harness/SingleGameScreens.h"

#include "Engine/Ui/Localization.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"

#include <fmt/format.h>

namespace Brindle {
namespace {

// Root is what gets shown and hidden, and Panel is where a screen puts its content.
struct Popup {
    SceneObject& Root;
    Image& Panel;
};

/// A hidden panel over a dimmed screen.
Popup AddPopup(SceneObject& parent, std::string name, int sortingOrder, Vec2 size) {
    auto& canvas = Ui::AddCanvas(parent, std::move(name), sortingOrder);
    canvas.Object().SetActive(false);
    Ui::AddDimmer(canvas);
    return {canvas.Object(), Ui::AddPanel(canvas, "Panel", Place::Center(size))};
}

// The shift is sideways, so -220 and 220 set two buttons 440 apart, and 0 is for a button on its
// own.
Place ActionPlace(float shift) {
    return Place::Bottom({shift, Ui::PanelMargin}, Ui::LargeButton);
}

/// By value, since the callback may close or replace the showing that holds it.
void Call(std::function<void()> callback) {
    // A callback may be left out, and calling an empty std::function would throw.
    if (callback) {
        callback();
    }
}

} // namespace

void SingleGamePauseComponent::OnAttach() {
    constexpr Vec2 Gap{40, 36};
    auto& corners = Ui::AddSafeArea(Ui::AddCanvas(*this, "PauseButtons", OverlayOrder::TopButtons));
    // Keyed by single sides. Both is never a key; the setters below use Includes to spread it over
    // the two entries.
    _pauseButtons = {{PauseButtonPosition::Left,
                      &Ui::AddIconButton(corners, "PauseLeft", Place::TopLeft(Gap, Ui::RoundButton), "pause")},
                     {PauseButtonPosition::Right,
                      &Ui::AddIconButton(corners, "PauseRight", Place::TopRight(Gap, Ui::RoundButton), "pause")}};
    for (const auto& [side, button] : _pauseButtons) {
        button->OnClick.Add(this, &SingleGamePauseComponent::Pause);
    }
    // Has to follow the filling of the map, which it loops over. The buttons then stay hidden
    // until someone activates them.
    SetPauseButtonActive(false, PauseButtonPosition::Both);

    const auto [root, panel] = AddPopup(Object(), "PausePopup", OverlayOrder::PausePanel, {1000, 480});
    // Root is a reference, so this is the address of the scene object itself and stays good after
    // the local Popup is gone.
    _popup = &root;
    Ui::AddIconButton(panel, "PauseHome", ActionPlace(-220), "home", Palette::Coral)
        .OnClick.Add(this, &SingleGamePauseComponent::ForceExit);
    Ui::AddIconButton(panel, "PauseResume", ActionPlace(220), "play", Palette::Leaf)
        .OnClick.Add(this, &SingleGamePauseComponent::Resume);
}

// Affects only whether a button takes taps. Whether it can be seen is up to SetPauseButtonActive.
void SingleGamePauseComponent::SetPauseButtonEnabled(bool isEnabled, PauseButtonPosition buttonPosition) {
    for (const auto& [side, button] : _pauseButtons) {
        if (Includes(buttonPosition, side)) {
            button->SetInteractable(isEnabled);
        }
    }
}

void SingleGamePauseComponent::SetPauseButtonActive(bool isActive, PauseButtonPosition buttonPosition) {
    for (const auto& [side, button] : _pauseButtons) {
        if (Includes(buttonPosition, side)) {
            button->Object().SetActive(isActive);
        }
    }
}

// Stops nothing by itself: halting the game is left to the listeners of OnPause, which run before
// the popup appears.
void SingleGamePauseComponent::Pause() {
    OnPause.Invoke();
    _popup->SetActive(true);
}

void SingleGamePauseComponent::Resume() {
    OnResume.Invoke();
    _popup->SetActive(false);
}

// Serves the popup's home button and outside callers alike, so the popup may already be hidden. It
// closes before OnExit, so listeners find it gone, and OnResume is not raised.
void SingleGamePauseComponent::ForceExit() {
    _popup->SetActive(false);
    OnExit.Invoke();
}

void SingleGameClothesProviderComponent::OnAttach() {
    _polluScenenode = &AddPip(Object(), Place::Center({520, 520}), PipMood::Happy).Object();
    // Built ahead of time and kept out of sight until Setup, which may be called again for each
    // showing.
    _polluScenenode->SetActive(false);
}

void SingleGameClothesProviderComponent::Setup() {
    _polluScenenode->SetActive(true);
}

void SingleGameEndGameComponent::OnAttach() {
    const auto [root, panel] = AddPopup(Object(), "EndScreen", OverlayOrder::EndScreen, {2200, 1300});
    _canvas = &root;
    // The two titles are 700 wide and their places lie 800 apart, which leaves 100 between them.
    _starsCountText = &Ui::AddTitle(panel, "Stars", Place::Top({-400, Ui::PanelMargin}, {700, 150}));
    _coinsCountText = &Ui::AddTitle(panel, "Coins", Place::Top({400, Ui::PanelMargin}, {700, 150}));
    _customContentTransform = &Ui::AddBox(panel, "CustomContent", Place::Center({280, 70}, {1400, 600})).Object();
    // Centred at -720 and 520 wide, this box ends at -460. The custom content, centred at 280 and
    // 1400 wide, begins at -420, so the two stay 40 apart.
    _clothesProvider = &Ui::AddBox(panel, "CharacterContent", Place::Center({-720, 70}, {520, 600}))
                            .Object()
                            .AddComponent<SingleGameClothesProviderComponent>();
    _exitButton = &Ui::AddIconButton(panel, "EndHome", ActionPlace(-220), "home", Palette::Coral);
    _retryButton = &Ui::AddIconButton(panel, "EndRetry", ActionPlace(220), "retry", Palette::Leaf);
    // The event is handed on by reference, so Choose raises the member itself.
    _exitButton->OnClick.Add(this, [this] { Choose(OnExitButtonTapped); });
    _retryButton->OnClick.Add(this, [this] { Choose(OnRetryButtonTapped); });
}

// Custom data is optional. Hide should come between two showings that bring some, since the
// earlier block stays in place until then.
void SingleGameEndGameComponent::Show(SceneObject* customData, int starsCount, int coinsCount) {
    _canvas->SetActive(true);
    if (customData) {
        // From here on the block shares the fate of this screen's content: Hide destroys it.
        customData->SetParent(*_customContentTransform);
    }
    _starsCountText->SetText(fmt::format("Stars: {}", starsCount));
    _coinsCountText->SetText(fmt::format("Coins: {}", coinsCount));
    _clothesProvider->Setup();
    // Choose leaves the buttons disabled, so a new showing has to enable them again.
    Refresh();
}

void SingleGameEndGameComponent::Hide() {
    _canvas->SetActive(false);
    _customContentTransform->DestroyChildren();
}

void SingleGameEndGameComponent::SetButtonsInteractable(bool isInteractable) {
    _exitButton->SetInteractable(isInteractable);
    _retryButton->SetInteractable(isInteractable);
}

// The buttons are disabled before the event goes out, so a second tap cannot make another choice
// while the first is being handled. They stay so until Refresh.
void SingleGameEndGameComponent::Choose(Event<>& choice) {
    SetButtonsInteractable(false);
    choice.Invoke();
}

void SingleGameUniversalDialog::OnAttach() {
    const auto [root, panel] = AddPopup(Object(), "Dialog", OverlayOrder::Dialog, {1600, 1000});
    _canvas = &root;
    _title = &Ui::AddTitle(panel, "Title", Place::TopBand(150, {240, Ui::PanelMargin}));
    _text = &Ui::AddLabel(panel, "Text", Place::Fill({Ui::PanelMargin, 260, Ui::PanelMargin, 390}));
    // Both sets of buttons are built now, and SetActionsType picks which of them a showing uses.
    _alertActions = &Ui::AddBox(panel, "AlertActions").Object();
    _promptActions = &Ui::AddBox(panel, "PromptActions").Object();

    // Reads _current at the time of the tap, so buttons wired once serve every later showing.
    // Accept and option leave the dialog open unless their callback closes it.
    const auto accept = [this] { Call(_current.OnAccept); };
    Ui::AddIconButton(*_alertActions, "DialogAccept", ActionPlace(0), "check", Palette::Leaf).OnClick.Add(this, accept);
    Ui::AddIconButton(*_promptActions, "DialogAccept", ActionPlace(220), "check", Palette::Leaf)
        .OnClick.Add(this, accept);
    Ui::AddIconButton(*_promptActions, "DialogOption", ActionPlace(-220), "back").OnClick.Add(this, [this] {
        Call(_current.OnOption);
    });

    auto& close =
        Ui::AddIconButton(panel, "DialogClose", Place::TopRight({50, 50}, Ui::SmallButton), "close", Palette::Coral);
    _closeButton = &close.Object();
    close.OnClick.Add(this, [this] {
        Call(_current.OnClose);
        Close();
    });
}

// A call while the dialog is open replaces its content, without running the earlier OnClose.
void SingleGameUniversalDialog::Show(Lifetime owner, UniversalDialogContent content) {
    _text->SetText(Localization::Translate(content.Text));
    _title->SetText(Localization::Translate(content.Title));
    // Throws for an unknown type, before the new callbacks are stored or the canvas is shown.
    SetActionsType(content.Type);
    _closeButton->SetActive(content.IsCloseButtonActive);
    // Moved only here, because the lines above still read the content.
    _current = std::move(content);
    _currentOwner = std::move(owner);
    _canvas->SetActive(true);
}

void SingleGameUniversalDialog::SetActionsType(UniversalDialogActionsTypes type) {
    using enum UniversalDialogActionsTypes;
    // An enum can hold a number that is no member. Block passes the check but matches neither line
    // below, so it shows no action buttons.
    if (type != Prompt && type != Alert && type != Block) {
        throw std::out_of_range(fmt::format("No such action type for universal dialog: {}", static_cast<int>(type)));
    }
    _promptActions->SetActive(type == Prompt);
    _alertActions->SetActive(type == Alert);
}

void SingleGameUniversalDialog::Close() {
    // Drops the callbacks and whatever they captured. None of them is run here; the close button
    // calls OnClose on its own.
    _current = {};
    _canvas->SetActive(false);
}

// Closes a dialog whose owner has died, without OnClose. The check for an active canvas keeps this
// from repeating once the dialog is hidden.
void SingleGameUniversalDialog::Update() {
    if (_canvas->IsActive() && !_currentOwner.IsAlive()) {
        Close();
    }
}

} // namespace Brindle
