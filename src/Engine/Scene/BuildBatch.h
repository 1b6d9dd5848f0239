#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {

/// Holds back the components added while it is open, so that all exist before any is injected, and all are injected
/// before any wakes. A batch opened inside another joins it. Scripts use SceneObject::Instantiate rather than this.
class BuildBatch {
public:
    BuildBatch();
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;
    ~BuildBatch();

    /// Puts the component in the open batch, or injects and wakes it now if there is none.
    static void Enlist(Component& component);

    /// Closes the batch. Throws when a binding is missing.
    void Inject();
    void Wake();

private:
    void Close();

    std::vector<Handle<Component>> _components;
};

} // namespace Brindle
