/*
 * Holds a shared reference for as long as the scene registry's lifetime lasts, or until Release.
 */
#include "Foundation/Tickables/SceneKeepAlive.h"

#include "Foundation/Tickables/SceneTickables.h"

namespace Brindle {

void SceneKeepAlive::Hold(std::shared_ptr<void> self) {
    Unlink();
    if (Lifetime(SceneTickables::GetInstance()).Attach(*this)) {
        _self = std::move(self);
    }
}

std::shared_ptr<void> SceneKeepAlive::Release() {
    Unlink();
    return std::move(_self);
}

void SceneKeepAlive::OnLifetimeEnded() {
    // The local keeps the owner, and this member with it, alive until the function ends.
    const auto self = Release();
}

} // namespace Brindle
