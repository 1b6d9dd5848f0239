/*
 * Runs the top menu's two buttons and the Escape key. A back press, by button or key, comes to
 * OnBackButtonPress, which announces it on the event bus and then, by default, locks the loader on
 * the task that pops the scene. Construct has to supply that loader before the first Update, which
 * uses it without a check. BuildMainMenu makes the canvas, the buttons and the component together.
 */
#include "MiniGameFramework/Session/MainMenuScript.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"

namespace Brindle {

void MainMenuScript::Construct(AsyncOperationViewControllerScript& asyncOperationViewController) {
    _asyncOperationViewController = &asyncOperationViewController;
}

void MainMenuScript::Awake() {
    _backButton.OnClick.Add(this, &MainMenuScript::OnBackButtonPress);
    _settingsButton.OnClick.Add(this, &MainMenuScript::OnSettingsButtonPress);
}

void MainMenuScript::Update() {
    // While the loader is locked, as it is for a pop, Escape can't start another one. Hiding the
    // back button doesn't turn the key off, because this component sits on the canvas and not on
    // the button.
    if (Input::KeyWentDown(Key::Escape) && !_asyncOperationViewController->IsLocked() && !Scenes().IsLoading()) {
        OnBackButtonPress();
    }
}

void MainMenuScript::OnBackButtonPress() {
    Log::Info("[MainMenuScript] OnBackButtonPress");
    EventBus::Emit(MainMenuEvents::BackButtonPress);
    // The event has gone out by now in either case, so a game with its own behaviour acts on that,
    // and the scene stays.
    if (_backButtonHasCustomBehaviour) {
        return;
    }
    // A scene may have a stack of its own, as in the single-game harness.
    const Scene& scene = Scenes().Active() ? *Scenes().Active() : GetScene();
    _asyncOperationViewController->LockWith(scene.Services().Resolve<IScenesNavigation>().PopAsync(),
                                            AsyncOperationViewTransparencyState::SolidBackground,
                                            "DressupOnBackButtonPress");
}

void MainMenuScript::OnSettingsButtonPress() {
    Log::Info("[MainMenuScript] OnSettingsButtonPress");
}

void MainMenuScript::ShowBackButton() {
    _backButton.Object().SetActive(true);
}

void MainMenuScript::HideBackButton() {
    _backButton.Object().SetActive(false);
}

void MainMenuScript::ShowSettingsButton() {
    _settingsButton.Object().SetActive(true);
}

void MainMenuScript::HideSettingsButton() {
    _settingsButton.Object().SetActive(false);
}

MainMenuScript& BuildMainMenu(SceneObject& parent) {
    constexpr Vec2 Gap{40, 36};
    auto& canvas = Ui::AddCanvas(parent, "MainMenu", OverlayOrder::TopButtons);
    auto& area = Ui::AddSafeArea(canvas);
    // The component keeps references to both buttons, so they must live as long as it does.
    auto& menu = canvas.Object().AddComponent<MainMenuScript>(
        Ui::AddIconButton(area, "BackButton", Place::TopLeft(Gap, Ui::RoundButton), "back", Palette::Coral),
        Ui::AddIconButton(area, "MenuSettingsButton", Place::TopRight(Gap, Ui::RoundButton), "settings",
                          Palette::Violet));
    menu.HideBackButton();
    menu.HideSettingsButton();
    return menu;
}

} // namespace Brindle
