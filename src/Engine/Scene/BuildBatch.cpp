/*
 * Collects components while a batch is open, then injects them all and wakes them all. One global
 * pointer names the open batch, which is the outermost; batches opened inside it stay empty, so
 * their Inject and Wake do nothing. Inject must come before Wake.
 */
#include "Engine/Scene/BuildBatch.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/Scene.h"

namespace Brindle {

namespace {

struct OpenBatch {
    BuildBatch* Batch = nullptr;
};

} // namespace

BuildBatch::BuildBatch() {
    if (auto& open = Global<OpenBatch>(); !open.Batch) {
        open.Batch = this;
    }
}

BuildBatch::~BuildBatch() {
    Close();
}

void BuildBatch::Enlist(Component& component) {
    // Becomes the open batch if there is none; otherwise it stays empty and the component waits in
    // the outer one.
    BuildBatch single;
    Global<OpenBatch>().Batch->_components.emplace_back(component);
    component.OnAttach();
    single.Inject();
    single.Wake();
}

void BuildBatch::Inject() {
    // Components added during injection must not grow the list being walked, so they get a batch
    // of their own.
    Close();
    for (const Handle<Component>& handle : _components) {
        if (Component* component = handle.Get(); component && component->_inject) {
            component->_inject(*component, component->GetScene().Services());
        }
    }
}

// All are marked as built before the first is refreshed, because its Awake may already switch on
// others of the batch.
void BuildBatch::Wake() {
    for (const Handle<Component>& handle : _components) {
        if (Component* component = handle.Get()) {
            component->_isBuilt = true;
        }
    }
    for (const Handle<Component>& handle : _components) {
        if (Component* component = handle.Get()) {
            component->Refresh();
        }
    }
}

void BuildBatch::Close() {
    if (auto& open = Global<OpenBatch>(); open.Batch == this) {
        open.Batch = nullptr;
    }
}

} // namespace Brindle
