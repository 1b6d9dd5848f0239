/*
 * Declares the support chat's screen, which owns at most one web view at a time and makes it from
 * a template, so the kind of page can be chosen by whoever adds the screen.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"
#include "MiniGameFramework/Support/WebView.h"

namespace Brindle {

class ISharedDataService;
struct Settings;

namespace SupportWebviewMessages {
inline constexpr char Close[] = "close";
}

/// The support chat: hosts its page, tells it who the user is, and can post a first message.
class SupportScreenScript final : public Component {
public:
    SupportScreenScript(CanvasGroup& popup, WebViewTemplate webViewTemplate);
    void Construct(Lazy<ISharedDataService> sharedDataService, const Settings& settings);

    // Does nothing but log if the chat is already open.
    void Open(std::string message = {});
    void Close();
    // There is no separate flag: the screen is closed whenever the handle has no web view.
    bool IsClosed() const { return !_webView; }

private:
    void WebViewStarted(const std::string& message);
    void OnWebViewMessage(const std::string& message);

    SceneObject& _holder;
    FadingPopup _popup;
    WebViewTemplate _webViewTemplate;
    Handle<WebView> _webView;
    std::string _chatUrl;
    Lazy<ISharedDataService> _sharedDataService;
};

SupportScreenScript& AddSupportScreen(SceneObject& parent, WebViewTemplate webViewTemplate);

} // namespace Brindle
