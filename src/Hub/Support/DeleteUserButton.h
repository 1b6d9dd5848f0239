#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Analytics;
class Button;
class SupportScreenScript;
} // namespace Brindle

namespace Brindle::Hub {

/// Asks the support chat to delete the child's data, with the request already written.
class DeleteUserButton final : public Component {
public:
    static constexpr char MessageKey[] = "Localization/wrapper.crisp-message";

    explicit DeleteUserButton(Button& button) : _button(button) {}
    void Construct(Analytics& analytics, SupportScreenScript& supportScreenScript);

    void Click();

private:
    void OnEnable() override;

    Button& _button;
    Analytics* _analytics = nullptr;
    SupportScreenScript* _supportScreenScript = nullptr;
};

} // namespace Brindle::Hub
