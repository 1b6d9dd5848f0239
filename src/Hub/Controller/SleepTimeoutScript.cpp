/*
 * Asks for the screen to stay awake when the component starts, so Construct must have run before.
 */
#include "Hub/Controller/SleepTimeoutScript.h"

#include "Platform/Device/SystemServices.h"

namespace Brindle::Hub {

void SleepTimeoutScript::Start() {
    _screenSleep->KeepAwake();
}

} // namespace Brindle::Hub
