#pragma once

#include "Engine/Core/Lifetime.h"

namespace Brindle {

/// The hold that running work has on itself, so that whoever starts it need not keep it. The end of the scene in which
/// it was taken releases it too.
class SceneKeepAlive final : private Attachment {
public:
    void Hold(std::shared_ptr<void> self);
    /// Hands the reference over, so that the caller decides how much longer the object lives.
    [[nodiscard]] std::shared_ptr<void> Release();

private:
    void OnLifetimeEnded() override;

    std::shared_ptr<void> _self;
};

} // namespace Brindle
