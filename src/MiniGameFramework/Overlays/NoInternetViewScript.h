#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {

class Button;

/// Says that the network is away. It tests nothing itself: its reconnect button only hides it.
class NoInternetViewScript final : public Component {
public:
    NoInternetViewScript(SceneObject& popup, Button& reconnectButton);

    void ShowPopup() { SetIsPopupShown(true); }
    void HidePopup() { SetIsPopupShown(false); }
    bool IsPopupShown() const;
    void SetIsPopupShown(bool isShown);

private:
    SceneObject& _popup;
};

NoInternetViewScript& AddNoInternetView(SceneObject& parent);

} // namespace Brindle
