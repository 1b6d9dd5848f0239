/*
 * Opens the support chat as a fading popup around a web view that is created for each opening and
 * destroyed on closing. Once the page reports that it has loaded, it is told the user's id and
 * then given the first message, if there is one. Both travel as script text, so they are escaped
 * as JSON strings first. `Construct` has to run before `Open`, since it builds the address.
 */
#include "MiniGameFramework/Support/SupportScreenScript.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Storage/Settings.h"

namespace Brindle {

namespace {

constexpr float FadeSeconds = 0.2f;

/// With its quotes. JSON allows the two separators in a string, but older script engines end the line there.
std::string ToScriptLiteral(const std::string& text) {
    return ReplaceAll(ReplaceAll(DumpJson(text), "\u2028", "\\u2028"), "\u2029", "\\u2029");
}

} // namespace

SupportScreenScript::SupportScreenScript(CanvasGroup& popup, WebViewTemplate webViewTemplate)
    : _holder(popup.Object()), _popup(popup, "support_fade_animation"), _webViewTemplate(std::move(webViewTemplate)) {}

void SupportScreenScript::Construct(Lazy<ISharedDataService> sharedDataService, const Settings& settings) {
    _sharedDataService = sharedDataService;
    _chatUrl = settings.SupportChatAddress + "/chat/embed/?website_id=" + PercentEncode(settings.SupportWebsiteId);
}

void SupportScreenScript::Open(std::string message) {
    // The message of a second call is dropped; it does not reach the chat that is already open.
    if (!IsClosed()) {
        CDebug::Log("Support webview is already opened!");
        return;
    }
    _popup.Open(FadeSeconds);
    WebView& webView = _holder.Instantiate(_webViewTemplate);
    _webView = webView;
    // The handlers are attached before the address is loaded, so no event of the loading is
    // missed.
    webView.OnMessage.Add(this, &SupportScreenScript::OnWebViewMessage);
    webView.OnError.Add(this, [](const std::string& error) { CDebug::LogError("Error from webview: \"{}\"", error); });
    webView.OnLoaded.Add(this, [this, message = std::move(message)] { WebViewStarted(message); });
    webView.LoadUrl(_chatUrl);
    // The page appears only when the popup has faded in. The delay belongs to the web view, which
    // the callback holds by reference, so closing early cancels it.
    After(webView, FadeSeconds, [&webView] { webView.SetVisible(true); });
}

void SupportScreenScript::Close() {
    if (!IsClosed()) {
        _webView->Object().Destroy();
        _popup.Close(FadeSeconds);
    }
}

void SupportScreenScript::WebViewStarted(const std::string& message) {
    const UserPtr user = _sharedDataService->User();
    _webView->EvaluateScript(
        ReplaceAll(Assets::GetText("screens/support_page.js"), "{USER_ID}", ToScriptLiteral(user ? user->Id : "")));
    // The handle is checked again because the first script can make the page send "close", which
    // destroys the web view.
    if (!message.empty() && _webView) {
        // The outer quotes are cut off and the escapes stay: `Say "hi"` becomes `Say \"hi\"`. The
        // user's id above keeps its quotes.
        const std::string literal = ToScriptLiteral(message);
        _webView->EvaluateScript(
            ReplaceAll(Assets::GetText("screens/support_message.js"), "{0}", literal.substr(1, literal.size() - 2)));
    }
}

void SupportScreenScript::OnWebViewMessage(const std::string& message) {
    if (message == SupportWebviewMessages::Close) {
        Close();
    } else {
        CDebug::LogWarning("Message from webview was received, but not handled: \"{}\"", message);
    }
}

SupportScreenScript& AddSupportScreen(SceneObject& parent, WebViewTemplate webViewTemplate) {
    Canvas& canvas = Ui::AddCanvas(parent, "Support", OverlayOrder::SupportPage);
    CanvasGroup& popup = Ui::AddGroup(canvas, "Popup");
    Ui::AddDimmer(popup);
    return canvas.Object().AddComponent<SupportScreenScript>(popup, std::move(webViewTemplate));
}

} // namespace Brindle
