#pragma once

#include "Engine/Injection/Roles.h"
#include "Foundation/Tickables/TickRegistry.h"

namespace Brindle {

class IApplicationTickable {
public:
    virtual ~IApplicationTickable() = default;
    virtual void Tick() = 0;
};

/// Ticks plain objects across scene changes. Each frame it ticks and then applies its queues.
class ApplicationTickables final : public Owner, public ITickable, public TickRegistry<IApplicationTickable> {
public:
    /// Throws before the app-wide container has made the registry.
    static ApplicationTickables& GetInstance();

    void Construct();
    void Tick() override;
};

} // namespace Brindle
