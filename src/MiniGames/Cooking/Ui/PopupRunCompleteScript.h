#pragma once

#include "Foundation/Utils/Decimal.h"
#include "MiniGames/Cooking/Hints/PopupScript.h"

#include <functional>

namespace Brindle {
class Button;
class Label;
class UiRect;
} // namespace Brindle

namespace Brindle::Cooking {

struct PopupRunCompleteData {
    Decimal MoneyAmount;
    Decimal TipAmount;
    std::function<void()> OnClose;
};

/// The money and tips of a finished run, for a scene that ends its runs without the shared end screen.
class PopupRunCompleteScript final : public PopupScript<PopupRunCompleteData> {
public:
    PopupRunCompleteScript(SceneObject& blocker, DarkLayerScript& darkLayer, SceneObject& content, Label& moneyLabel,
                           Label& tipLabel, Button& closeButton);

    Button& CloseButton() const { return _closeButton; }

private:
    void Awake() override;
    void StartUp() override;
    void OnCloseButtonPressed();

    Label& _moneyLabel;
    Label& _tipLabel;
    Button& _closeButton;
};

PopupRunCompleteScript& AddPopupRunComplete(UiRect& canvas);

} // namespace Brindle::Cooking
