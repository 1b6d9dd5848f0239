#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {

/// A page inside the app. It starts invisible.
class WebView : public Component {
public:
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void EvaluateScript(const std::string& script) = 0;
    virtual void SetVisible(bool isVisible) = 0;

    Event<std::string> OnMessage;
    Event<std::string> OnError;
    Event<> OnLoaded;
};

/// Makes a web view on a new object under the parent.
using WebViewTemplate = std::function<WebView&(SceneObject& parent)>;

} // namespace Brindle
