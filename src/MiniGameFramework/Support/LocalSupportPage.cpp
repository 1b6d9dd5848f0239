/*
 * Builds a page from ordinary UI elements and drives it through the web view interface. Loading an
 * address only decides which explanation is shown and whether the browser button appears. Scripts
 * are not run but matched against two known calls, whose argument becomes the text of a label. The
 * close button sends the same message that the support screen listens for, so closing takes the
 * path it would take from a web page.
 */
#include "MiniGameFramework/Support/LocalSupportPage.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Ui/Localization.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"
#include "Platform/Device/SystemServices.h"

namespace Brindle {

namespace {

/// The text of a script that is exactly `function("text");`.
std::optional<std::string> ArgumentOf(std::string_view function, std::string_view script) {
    script = Trim(script);
    // Both ends must match before the argument is cut out. They cannot overlap, so the length
    // computed below is never negative.
    if (!script.starts_with(std::string(function) + '(') || !script.ends_with(");")) {
        return std::nullopt;
    }
    // For `support.sendMessage("Hi");` the function has 19 characters and the script 26, so the 4
    // characters from index 20 are taken: `"Hi"` with its quotes, which is valid JSON. Parsing
    // also resolves the escapes; an argument that is not a string is refused.
    const auto argument = TryParseJson(script.substr(function.size() + 1, script.size() - function.size() - 3));
    return argument && argument->is_string() ? std::optional(argument->get<std::string>()) : std::nullopt;
}

Label& AddPlainText(Ui::ParentRef parent, std::string name, const Place& place, float size, Color color) {
    Label& label = Ui::AddLabel(parent, std::move(name), place, {}, size, color);
    // The text comes from outside the app's own translations, so any markup characters in it are
    // shown as they are.
    label.EditStyle().Markup = TextMarkup::Plain;
    return label;
}

} // namespace

void LocalSupportPage::OnAttach() {
    Image& panel = Ui::AddPanel(Object(), "Page", Place::Center({2100, 1240}));
    _page = &panel.Object();
    Ui::AddTitle(panel, "Title", Place::TopBand(150, {200, 80})).SetTextKey("Localization/Support/Title");
    Ui::AddImage(panel, "Portrait", Place::TopLeft({120, 290}, {300, 300}), "characters/pip_portrait");
    Image& answer =
        Ui::AddPlate(panel, "Answer", Place::TopRight({120, 250}, {1520, 400}), Palette::Sky.WithAlpha(0.2f));
    _explanation = &AddPlainText(answer, "Text", Place::Fill({50, 24}), 56, Palette::Ink);
    _explanation->Align(HorizontalAlignment::Left);
    Image& question = Ui::AddPlate(panel, "Message", Place::TopRight({120, 685}, {1520, 210}), Palette::Violet);
    _message = &AddPlainText(question, "Text", Place::Fill({50, 20}), 56, Palette::White);
    _user = &AddPlainText(panel, "User", Place::BottomLeft({120, 110}, {1100, 170}), Ui::SmallText, Palette::Violet);
    _user->Align(HorizontalAlignment::Left);

    Button& browser = Ui::AddTextButton(panel, "SupportBrowser", Place::BottomRight({120, 110}, Ui::WideButton),
                                        Localization::Translate("Localization/Support/Open"), Palette::Leaf, "mail");
    browser.OnClick.Add(this, [this] { _browser->OpenUrl(_url); });
    _browserButton = &browser.Object();
    Ui::AddIconButton(panel, "SupportClose", Place::TopRight({-40, -40}, Ui::RoundButton), "close", Palette::Coral)
        .OnClick.Add(this, [this] { OnMessage.Invoke(SupportWebviewMessages::Close); });

    // The plate stays hidden until there is a message to show in it.
    question.Object().SetActive(false);
    SetVisible(false);
}

void LocalSupportPage::LoadUrl(const std::string& url) {
    _url = url;
    // Without a configured host the address is only a path, such as "/chat/embed/", and there is
    // nothing to open in a browser.
    const bool hasAddress = url.starts_with("https://") || url.starts_with("http://");
    _browserButton->SetActive(hasAddress);
    _explanation->SetTextKey(hasAddress ? "Localization/Support/InBrowser" : "Localization/Support/NoChat");
    After(this, 0, [this] { OnLoaded.Invoke(); });
}

void LocalSupportPage::EvaluateScript(const std::string& script) {
    if (const auto user = ArgumentOf("support.setUser", script)) {
        // An empty id clears the whole line, so the translated prefix never stands alone.
        _user->SetText(user->empty() ? "" : Localization::Translate("Localization/Support/User") + *user);
    } else if (const auto message = ArgumentOf("support.sendMessage", script)) {
        _message->SetText(*message);
        // The label's parent is the plate that `OnAttach` hid.
        _message->Object().Parent()->SetActive(true);
    } else {
        OnError.Invoke("The page cannot run the script");
    }
}

void LocalSupportPage::SetVisible(bool isVisible) {
    _page->SetActive(isVisible);
}

WebView& AddLocalSupportPage(SceneObject& parent) {
    return Ui::AddBox(parent, "WebView").Object().AddComponent<LocalSupportPage>();
}

} // namespace Brindle
