/*
 * Connects the recipe row to the popup that shows it. Each showing adds its listeners, builds the
 * steps and, outside the tutorial, starts the narration, whose phrases are passed on to the
 * callback in the popup's data. One scope holds the listeners and the build, and is reset both
 * when a showing starts and when it ends.
 */
#include "MiniGames/Cooking/Hints/PopupHint.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Cooking/Hints/HintContainerScript.h"

namespace Brindle::Cooking {

PopupHint::PopupHint(SceneObject& blocker, DarkLayerScript& darkLayer, SceneObject& content,
                     HintContainerScript& container, Button& closeButton)
    : PopupScript(blocker, darkLayer, content), _container(container), _closeButton(closeButton) {}

void PopupHint::Awake() {
    _closeButton.OnClick.Add(this, [this] { Hide(); });
}

void PopupHint::SetCloseButtonVisible(bool isVisible) {
    _closeButton.Object().SetActive(isVisible);
}

void PopupHint::StartUp() {
    // Show can be called again without a Hide between, and without this reset each phrase would
    // then be passed on twice.
    _listening.Reset();
    Input::OnFingerDown().Add(_listening, [this](const Finger&) {
        // The data is read at the time of the touch. IsShown turns false as soon as hiding begins,
        // so a touch during the fade does not start it again.
        if (Data().CloseOnTouch && _container.Object().IsActiveInHierarchy() && IsShown()) {
            Hide();
        }
    });
    Blocker().SetActive(Data().CloseOnTouch);
    // Must be added before Build, because the narration says its first step without a delay and
    // that phrase would be lost.
    _container.OnPhrase.Add(_listening, [this](const LanguageNodeReplete& node) {
        if (Data().OnPhrase) {
            Data().OnPhrase(node);
        }
    });
    _built = Build(_listening);
}

// The narration waits for SetData, since it runs over the elements that SetData creates.
Task<> PopupHint::Build(Lifetime) {
    const PopupHintData& data = Data();
    co_await _container.SetData(data.OrderData, data.PrepareNode, data.AddToBlenderNode, data.BlendNode,
                                data.ServeNode);
    if (!Data().IsInTutorial) {
        _container.PlayNarration();
    }
}

void PopupHint::ShutDown() {
    _listening.Reset();
    _container.StopNarration();
}

// The panel is the popup's content and carries the recipe, while the root carries the popup
// itself. Hiding can therefore switch the recipe off at once and keep the root active until the
// layer has faded out.
PopupHint& AddPopupHint(UiRect& canvas, std::shared_ptr<const CookingContent> catalogue) {
    auto& root = Ui::AddBox(canvas, "HintPopup");
    DarkLayerScript& dark = AddDarkLayer(root.Object());
    dark.FadeInValue = 0.5f;
    dark.FadeInTime = 0.3f;
    dark.FadeOutTime = 0.3f;
    auto& blocker = Ui::AddTouchArea(root, "Blocker");
    auto& area = Ui::AddBox(root, "Area");
    area.SetPlace(Place::Fill());
    // The recipe stands over the customers, clear of the stations below.
    auto& panel = Ui::AddPanel(area, "Panel", Place::Top({0, 190}, {2350, 440}));
    auto& grouper = Ui::AddImage(panel, "Grouper", Place::Center({0, 10}, {800, 330}), "ui/card", Palette::Sun);
    auto& tab = Ui::AddPlate(grouper, "Tab", Place::Top({0, -50}, {170, 90}), Palette::Sun, 40);
    auto& grouperLabel = Ui::AddLabel(tab, "Label", Place::Fill(), "2x", Ui::BodyText, Palette::Night);
    auto& row = Ui::AddRow(panel, "Steps", Place::Center({0, 10}, {2200, 260}), 50);
    auto& close =
        Ui::AddIconButton(panel, "Close", Place::TopRight({-60, -60}, Ui::SmallButton), "close", Palette::Coral);
    auto& container =
        panel.Object().AddComponent<HintContainerScript>(row.Box(), grouper.Box(), grouperLabel, std::move(catalogue));
    auto& popup = root.Object().AddComponent<PopupHint>(blocker.Object(), dark, panel.Object(), container, close);
    // The popup starts hidden; Show activates the root.
    root.Object().SetActive(false);
    return popup;
}

} // namespace Brindle::Cooking
