#pragma once

#include "MiniGameFramework/Support/WebView.h"

namespace Brindle {

class IUrlOpener;
class Label;

/// Stands in for the chat page, as the app embeds no browser. It understands the two calls of the support scripts,
/// shows what they pass, and offers to open the real page in the system's browser if it has an address.
class LocalSupportPage final : public WebView {
public:
    void Construct(IUrlOpener& browser) { _browser = &browser; }

    void LoadUrl(const std::string& url) override;
    void EvaluateScript(const std::string& script) override;
    void SetVisible(bool isVisible) override;

private:
    void OnAttach() override;

    IUrlOpener* _browser = nullptr;
    std::string _url;
    SceneObject* _page = nullptr;
    SceneObject* _browserButton = nullptr;
    Label* _explanation = nullptr;
    Label* _user = nullptr;
    Label* _message = nullptr;
};

WebView& AddLocalSupportPage(SceneObject& parent);

} // namespace Brindle
