#include "Engine/Core/Global.h"

#include <cstdlib>
#include <vector>

namespace Brindle {

namespace {

struct Registration {
    Owner* AsOwner;
    void (*Destroy)();
};

constinit std::vector<Registration> registrations;

} // namespace

void Detail::RegisterGlobal(Owner* owner, void (*destroy)()) {
    // Code that runs without a Runtime, such as a tool, still gets an orderly end.
    [[maybe_unused]] static const int atExit = std::atexit(ResetGlobals);
    registrations.push_back({owner, destroy});
}

void ResetGlobals() {
    for (size_t index = registrations.size(); index-- > 0;) {
        if (Owner* owner = registrations[index].AsOwner) {
            owner->EndLifetime();
        }
    }
    // A destructor may bring an earlier global back, so go on until none is left.
    while (!registrations.empty()) {
        const Registration last = registrations.back();
        registrations.pop_back();
        last.Destroy();
    }
}

} // namespace Brindle
