/*
 * Publishes the registry through a global handle, set in Construct, which GetInstance relies on,
 * and runs its members from Tick.
 */
#include "Foundation/Tickables/ApplicationTickables.h"

#include "Engine/Core/Global.h"

namespace Brindle {

ApplicationTickables& ApplicationTickables::GetInstance() {
    return *Global<Handle<ApplicationTickables>>();
}

void ApplicationTickables::Construct() {
    Global<Handle<ApplicationTickables>>() = this;
}

void ApplicationTickables::Tick() {
    TickAll();
    ApplyQueues();
}

} // namespace Brindle
