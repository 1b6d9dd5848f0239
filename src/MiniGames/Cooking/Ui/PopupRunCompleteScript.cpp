/*
 * Shows the money and tips of a finished run and passes control back to the caller when its button
 * is pressed. The builder assembles the popup and leaves it inactive. StartUp fills the labels
 * from the popup's data, and the close handler hides the popup and then runs the callback from the
 * same data.
 */
#include "MiniGames/Cooking/Ui/PopupRunCompleteScript.h"

#include "Engine/Ui/UiKit.h"
#include "Foundation/Utils/StringExtensions.h"

namespace Brindle::Cooking {

PopupRunCompleteScript::PopupRunCompleteScript(SceneObject& blocker, DarkLayerScript& darkLayer, SceneObject& content,
                                               Label& moneyLabel, Label& tipLabel, Button& closeButton)
    : PopupScript(blocker, darkLayer, content), _moneyLabel(moneyLabel), _tipLabel(tipLabel),
      _closeButton(closeButton) {}

void PopupRunCompleteScript::Awake() {
    _closeButton.OnClick.Add(this, &PopupRunCompleteScript::OnCloseButtonPressed);
}

// Replaces the "0" texts from the builder, so the amounts have to be in Data() by the time this
// runs.
void PopupRunCompleteScript::StartUp() {
    _moneyLabel.SetText(StringExtensions::KiloFormat(Data().MoneyAmount));
    _tipLabel.SetText(StringExtensions::KiloFormat(Data().TipAmount));
}

void PopupRunCompleteScript::OnCloseButtonPressed() {
    // The caller goes on at once; the fade-out is only for the eye.
    const std::function<void()> onClose = Data().OnClose;
    // The callback was copied first, so it stays valid even if it shows this popup again with new
    // data. An empty callback is allowed and skipped.
    Hide();
    if (onClose) {
        onClose();
    }
}

PopupRunCompleteScript& AddPopupRunComplete(UiRect& canvas) {
    auto& root = Ui::AddBox(canvas, "RunCompletePopup");
    DarkLayerScript& dark = AddDarkLayer(root.Object());
    dark.FadeInValue = 0.6f;
    dark.FadeInTime = 0.3f;
    dark.FadeOutTime = 0.3f;
    auto& blocker = Ui::AddTouchArea(root, "Blocker");
    auto& panel = Ui::AddPanel(root, "Panel", Place::Center({1100, 700}));
    Ui::AddImage(panel, "MoneyIcon", Place::Center({-300, 120}, {180, 180}), "ui/coin");
    auto& money = Ui::AddLabel(panel, "Money", Place::Center({100, 120}, {560, 180}), "0", Ui::TitleText, Palette::Sun);
    Ui::AddImage(panel, "TipIcon", Place::Center({-300, -100}, {180, 180}), "cooking/icons/tips");
    auto& tip = Ui::AddLabel(panel, "Tips", Place::Center({100, -100}, {560, 180}), "0", Ui::TitleText, Palette::Leaf);
    auto& close = Ui::AddIconButton(panel, "Close", Place::Bottom({0, -70}, Ui::LargeButton), "play", Palette::Leaf);
    auto& popup =
        root.Object().AddComponent<PopupRunCompleteScript>(blocker.Object(), dark, panel.Object(), money, tip, close);
    // Hidden only once everything is wired up, so the popup starts out closed.
    root.Object().SetActive(false);
    return popup;
}

} // namespace Brindle::Cooking
