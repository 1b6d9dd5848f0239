/*
 * Builds a tester's canvas over a run and switches it between two states: the small button alone,
 * or the panel with its close button. AddRaceThroughQACanvas creates the controls, ties the slider
 * to the user's saved delay and the toggle to the main camera, then hands the two buttons and the
 * panel to the component by reference. The component keeps no flag for being open; the state lies
 * in which of the three objects are active.
 */
#include "MiniGames/Runner/Development/RaceThroughQACanvasScript.h"

#include "Data/Local/UserData.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Runner/Development/PlayerControlScript.h"
#include "MiniGames/Runner/World/Track.h"

#include <fmt/format.h>

namespace Brindle::Runner {

// Ends in HideQAMenu so that the closed state is set explicitly, whatever the objects' active
// flags were when they were built.
void RaceThroughQACanvasScript::Awake() {
    _qaButton.OnClick.Add(*this, [this] { ShowQAMenu(); });
    _closeButton.OnClick.Add(*this, [this] { HideQAMenu(); });
    HideQAMenu();
}

void RaceThroughQACanvasScript::ShowQAMenu() {
    _qaButton.Object().SetActive(false);
    _qaScroll.SetActive(true);
    _closeButton.Object().SetActive(true);
}

void RaceThroughQACanvasScript::HideQAMenu() {
    _qaButton.Object().SetActive(true);
    _qaScroll.SetActive(false);
    _closeButton.Object().SetActive(false);
}

void AddRaceThroughQACanvas(Container& services) {
    Scene& scene = services.Resolve<Scene>();
    auto& canvas = Ui::AddCanvas(scene.Root(), "QACanvas", 90);
    auto& safeArea = Ui::AddSafeArea(canvas);
    Button& open = Ui::AddTextButton(safeArea, "QAButton", Place::Right({40, 0}, {300, 140}), "QA", Palette::Violet);
    auto& menu = Ui::AddPanel(safeArea, "QAMenu", Place::Center({1400, 600}));
    menu.Box().BlocksTouches = true;
    // The close button is a child of the safe area, not of the panel, so hiding the panel does not
    // hide it. That is why ShowQAMenu and HideQAMenu switch it separately.
    Button& close = Ui::AddIconButton(safeArea, "QAClose", Place::Center({640, 240}, Ui::RoundButton), "ui/icon_close",
                                      Palette::Coral);
    Label& title = Ui::AddLabel(menu, "BoostDelayTitle", Place::Top({0, 60}, {1200, 120}));
    Slider& delay = Ui::AddSlider(menu, "BoostDelay", Place::Center({0, 20}, {1000, 100}));
    // The slider gives whole seconds from 3 to 30, so the label's format without decimals shows a
    // picked value exactly.
    delay.SetRange(3, 30, SliderSteps::WholeNumbers);
    UserData& userData = services.Resolve<UserData>();
    // Holds the label by reference and is copied into the slider's handler, so the label has to
    // live as long as that handler. A value of 12 gives "Nitro reminder after 12 s".
    const auto show = [&title](float seconds) { title.SetText(fmt::format("Nitro reminder after {:.0f} s", seconds)); };
    // Loading the saved delay must not count as a change, or it would be written straight back. As
    // no handler runs, the label is filled by hand.
    delay.SetValueWithoutNotify(userData.Runner.BoostReminderDelay());
    show(userData.Runner.BoostReminderDelay());
    delay.OnValueChanged.Add(delay, [&userData, show](float seconds) {
        userData.Runner.SetBoostReminderDelay(seconds);
        show(seconds);
    });
    // The camera leaves the ship and flies by the keys, to look round the track.
    Toggle& fly = Ui::AddToggle(menu, "FlyCamera", Place::Bottom({0, 60}, {900, 110}), "Fly the camera");
    // The main camera is looked up at each switch because it can be missing or replaced during a
    // run. The follower and the key control get opposite states, so the two do not move the camera
    // at once.
    fly.OnValueChanged.Add(fly, [](bool isOn) {
        Camera* camera = Camera::Main();
        if (!camera) {
            return;
        }
        SceneObject& object = camera->Object();
        if (auto* follower = object.GetComponent<FollowTransformScript>()) {
            follower->SetEnabled(!isOn);
        }
        // The control is added at the first switch and reused after that; switching off disables
        // it but leaves it on the camera.
        auto* control = object.GetComponent<PlayerControlScript>();
        if (!control) {
            control = &object.AddComponent<PlayerControlScript>();
        }
        control->SetEnabled(isOn);
    });
    canvas.Object().AddComponent<RaceThroughQACanvasScript>(open, close, menu.Object());
}

} // namespace Brindle::Runner
