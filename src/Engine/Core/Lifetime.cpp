/*
 * Ends whatever is attached to an owner when that owner ends. An Owner and its Lifetime tokens
 * share one state; End marks it dead, then pops and notifies the attachments from the front. Scope
 * is both an owner and an attachment of its parent, so an ending parent reaches down through
 * nested scopes.
 */
#include "Engine/Core/Lifetime.h"

#include "Engine/Core/Log.h"

#include <stdexcept>

namespace Brindle {

namespace {

/// Owns itself until the lifetime ends, which every lifetime does.
struct EndAction final : Attachment {
    void OnLifetimeEnded() override {
        // Held by a local, the entry outlives its own Action and is freed on return.
        const auto self = std::move(Self);
        Failures::Guard(Action);
    }

    std::function<void()> Action;
    std::unique_ptr<EndAction> Self;
};

} // namespace

Lifetime::Lifetime(const Owner& owner) : _state(owner._state) {}

bool Lifetime::Attach(Attachment& attachment) const {
    if (!IsAlive()) {
        return false;
    }
    _state->Attachments.PushBack(attachment);
    return true;
}

void Lifetime::OnEnd(std::function<void()> action) const {
    if (!IsAlive()) {
        action();
        return;
    }
    auto owned = std::make_unique<EndAction>();
    EndAction& entry = *owned;
    entry.Action = std::move(action);
    entry.Self = std::move(owned);
    Attach(entry);
}

Owner::Owner() : _state(std::make_shared<Detail::LifetimeState>()) {}

Owner::~Owner() {
    EndLifetime();
}

namespace {

// The state is held by value, because an attachment may hold the last reference to its own owner.
void End(std::shared_ptr<Detail::LifetimeState> state) {
    // Cleared first, so that a callback cannot attach anything new and the loop below comes to an
    // end.
    state->IsAlive = false;
    while (Attachment* attachment = state->Attachments.PopFront()) {
        attachment->OnLifetimeEnded();
    }
}

} // namespace

void Owner::EndLifetime() {
    End(_state);
}

void Owner::RenewLifetime() {
    // The new state is in place before the old one ends, so what a callback starts under this
    // owner is kept, while older tokens stay dead.
    End(std::exchange(_state, std::make_shared<Detail::LifetimeState>()));
}

Scope::Scope(Lifetime parent) : _parent(std::move(parent)) {
    if (!_parent.Attach(*this)) {
        EndLifetime();
    }
}

void Scope::Reset() {
    if (_parent.IsAlive()) {
        RenewLifetime();
    }
}

void ThrowDeadHandle() {
    throw std::logic_error("A handle was used after its target had been destroyed");
}

} // namespace Brindle
