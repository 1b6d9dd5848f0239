#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Backend/Embedded/BackendControls.h"

namespace Brindle {

class NetworkSwitch;

/// The way between the app and the embedded backend: it takes at least a frame, and follows `BackendControls` and the
/// network switch.
class BackendLink final : public Owner {
public:
    BackendLink(BackendControls& controls, NetworkSwitch& network) : _controls(controls), _network(network) {}

    /// Succeeds when a call has reached the backend, which then does the work.
    Task<> Reach(BackendCall call);
    /// Runs `write` at once unless it is to be rejected, and tells how that went later.
    Task<> Commit(std::function<void()> write);

private:
    BackendControls& _controls;
    NetworkSwitch& _network;
};

} // namespace Brindle
