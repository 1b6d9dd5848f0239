#pragma once

#include "Engine/Core/Event.h"

namespace Brindle::Hub {

/// Reach it through `Global<UIElementsEvents>()`.
struct UIElementsEvents {
    /// A bus message.
    static constexpr char SignInButtonPressed[] = "wrapper_sign_in_btn_pressed";

    /// Shows or hides the dialog.
    Event<bool> OnShowLockedLocationDialog;
    /// Declared for the UI that would show the hidden elements again; nothing raises or hears it yet.
    Event<> OnShowUIElements;
};

/// Reach it through `Global<HubEconomyEvents>()`.
struct HubEconomyEvents {
    Event<> OnShowTotalCoins;
    /// Shows or hides the dialog about too few coins.
    Event<bool> OnFailedToSpendCoins;
};

} // namespace Brindle::Hub
