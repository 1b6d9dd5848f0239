#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Analytics;
}

namespace Brindle::Hub {

/// The buttons round the map: the coins, the settings and the next location. It builds them, hidden, on its canvas.
class WrapperUIScript final : public Component {
public:
    void Construct(Analytics& analytics) { _analytics = &analytics; }

    /// Needs a user.
    void ShowMainUIElements();
    void HideMainUIElements();

private:
    void OnAttach() override;
    void ShowSettings();
    void ShowShop();
    void GoToNextLocation();

    Analytics* _analytics = nullptr;
    SceneObject* _mainElements = nullptr;
};

} // namespace Brindle::Hub
