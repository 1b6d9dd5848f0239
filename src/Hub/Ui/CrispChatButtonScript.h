#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Button;
}

namespace Brindle::Hub {

/// A support-chat button that only says it was pressed. No screen of the hub has one: the settings' data-deletion
/// button is what opens the support chat, and a button that does nothing more would be a dead control for a child.
class CrispChatButtonScript final : public Component {
public:
    explicit CrispChatButtonScript(Button& button) : _button(button) {}

    void OpenCrispChat();

private:
    void Start() override;

    Button& _button;
};

} // namespace Brindle::Hub
