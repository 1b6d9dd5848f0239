#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Analytics;
class Button;
class ISharedDataService;
} // namespace Brindle

namespace Brindle::Hub {

class LocationMapGeneratorScript;

/// The buttons round the map: the settings, the coins and the next location. They start hidden, and show only for a
/// user.
class WrapperUIScript final : public Component {
public:
    using PopupTemplate = void (*)(SceneObject& parent);

    struct Buttons {
        SceneObject& MainElements;
        Button& Settings;
        Button& Coins;
        Button& NextLocation;
    };

    WrapperUIScript(Buttons buttons, PopupTemplate settingsPopup) : _buttons(buttons), _settingsPopup(settingsPopup) {}
    /// The map, when there is one, says when the buttons may show.
    void Construct(Analytics& analytics, ISharedDataService& sharedDataService, LocationMapGeneratorScript* map);

    /// Waits for a user if there is none yet.
    void ShowMainUIElements();
    void HideMainUIElements();
    bool AreMainUIElementsShown() const;

    void ShowSettings();
    void ShowShop();
    void GoToNextLocation();

private:
    void Awake() override;

    Buttons _buttons;
    PopupTemplate _settingsPopup;
    Analytics* _analytics = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    LocationMapGeneratorScript* _map = nullptr;
    Scope _showing{this};
};

} // namespace Brindle::Hub
