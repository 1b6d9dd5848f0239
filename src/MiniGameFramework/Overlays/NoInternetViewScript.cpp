/*
 * Builds the no-connection popup and shows or hides it by switching one object on or off. That
 * object is the dimmer, which carries the panel and the voice, so they come and go together and
 * its active state is the only record of whether the popup shows.
 */
#include "MiniGameFramework/Overlays/NoInternetViewScript.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"

namespace Brindle {

NoInternetViewScript::NoInternetViewScript(SceneObject& popup, Button& reconnectButton) : _popup(popup) {
    reconnectButton.OnClick.Add(this, &NoInternetViewScript::HidePopup);
    // The view is built active, so it has to be hidden before first use.
    HidePopup();
}

bool NoInternetViewScript::IsPopupShown() const {
    return _popup.IsActive();
}

void NoInternetViewScript::SetIsPopupShown(bool isShown) {
    _popup.SetActive(isShown);
}

NoInternetViewScript& AddNoInternetView(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "NoInternet", OverlayOrder::NoInternet);
    Image& dimmer = Ui::AddDimmer(canvas);
    Image& panel = Ui::AddPanel(dimmer, "Panel", Place::Center({1760, 900}));
    AddPip(panel.Object(), Place::BottomLeft({100, 120}, {520, 520}), PipMood::Sad);
    Image& badge = Ui::AddImage(panel, "Badge", Place::TopLeft({110, 100}, {200, 200}), "ui/circle", Palette::Coral);
    Ui::AddImage(badge, "Icon", Place::Fill(36), "no_wifi");
    Ui::AddTitle(panel, "Title", Place::TopRight({100, 120}, {1020, 150})).SetTextKey("Localization/NoInternet/Title");
    Ui::AddLabel(panel, "Text", Place::TopRight({100, 280}, {1020, 240})).SetTextKey("Localization/NoInternet/Text");
    Button& reconnect = Ui::AddTextButton(panel, "Reconnect", Place::BottomRight({250, 130}, Ui::WideButton), {},
                                          Palette::Leaf, "retry");
    reconnect.Caption->SetTextKey("Localization/NoInternet/Reconnect");
    // The child may not read yet, so the view also says it.
    auto& voice = dimmer.Object().AddComponent<AudioSource>(AudioClip::Load("screens/no_internet"), AudioGroup::Voice);
    // Ties the voice to the dimmer becoming active, so each new showing says the message without a
    // call from the script.
    voice.PlayOnEnable = true;
    // The script sits on the canvas and not on the dimmer, so hiding the popup does not deactivate
    // the script.
    return canvas.Object().AddComponent<NoInternetViewScript>(dimmer.Object(), reconnect);
}

} // namespace Brindle
