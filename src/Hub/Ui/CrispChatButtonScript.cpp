/*
 * Connects its button at Start to a handler that writes a log line and opens nothing.
 */
#include "Hub/Ui/CrispChatButtonScript.h"

#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle::Hub {

void CrispChatButtonScript::Start() {
    _button.OnClick.Add(this, &CrispChatButtonScript::OpenCrispChat);
}

void CrispChatButtonScript::OpenCrispChat() {
    CDebug::Log("Open Crisp Chat");
}

} // namespace Brindle::Hub
