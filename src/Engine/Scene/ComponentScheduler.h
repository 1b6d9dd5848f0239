#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {

/// Calls the per-frame hooks of enabled components, and frees what was destroyed. The Runtime drives it.
class ComponentScheduler {
public:
    void Add(Component& component);
    void FreeLater(std::unique_ptr<Owner> destroyed);

    void Start();
    void Update();
    void LateUpdate();
    void FreeDestroyed();

private:
    void Prune();

    // Plain pointers are safe here: the lists are pruned before anything is freed.
    std::vector<Component*> _enabled;
    std::vector<Component*> _starting;
    std::vector<Component*> _running;
    std::vector<std::unique_ptr<Owner>> _destroyed;
};

} // namespace Brindle
