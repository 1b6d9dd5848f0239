#pragma once

#include "Engine/Core/IntrusiveList.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace Brindle {

class Owner;

/// Something that ends with a lifetime: a listener, a coroutine, a tween.
class Attachment : public ListLink {
public:
    virtual void OnLifetimeEnded() = 0;

protected:
    ~Attachment() = default;
};

namespace Detail {
struct LifetimeState {
    bool IsAlive = true;
    IntrusiveList<Attachment> Attachments;
};
} // namespace Detail

/// A copyable token for "as long as that owner lives". Any Owner converts to it, so callers just pass `this`.
/// Like everything built on it, it belongs to the main thread.
class Lifetime {
public:
    /// A lifetime that is already over.
    Lifetime() = default;
    Lifetime(const Owner& owner);
    Lifetime(const Owner* owner) : Lifetime(*owner) {}
    Lifetime(std::nullptr_t) = delete;

    bool IsAlive() const { return _state && _state->IsAlive; }

    /// Answers false, and attaches nothing, when the lifetime is already over.
    bool Attach(Attachment& attachment) const;

    /// Calls `action` when the lifetime ends, or at once if it has. The owner may be half destroyed by then.
    void OnEnd(std::function<void()> action) const;

    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<Detail::LifetimeState> _state;
};

/// The base of everything that listens, waits or animates. When it ends, so does all that it owns: never called, never
/// resumed, freed.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool IsAlive() const { return _state->IsAlive; }

    /// Ends everything owned, ahead of the destructor. Whoever holds the object calls this, not the object itself.
    void EndLifetime();

protected:
    void RenewLifetime();

private:
    friend class Lifetime;

    std::shared_ptr<Detail::LifetimeState> _state;
};

/// An owner for one stretch of its parent's life, such as a turn or a session: `Scope _turn{this};`.
/// Reset ends all that was started under it, which is how flows are cancelled.
class Scope final : public Owner, private Attachment {
public:
    explicit Scope(Lifetime parent);

    void Reset();

private:
    void OnLifetimeEnded() override { EndLifetime(); }

    Lifetime _parent;
};

/// The lifetime of the running app, for work that must finish whichever scene is showing.
Lifetime AppLifetime();

[[noreturn]] void ThrowDeadHandle();

/// A checked weak reference to an Owner. It reads as null from the moment its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U& target) : _target(&target), _lifetime(target) {}
    template <std::derived_from<T> U>
    Handle(U* target) : _target(target), _lifetime(target ? Lifetime(*target) : Lifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// Throws when the target is gone.
    T& operator*() const {
        if (!_lifetime.IsAlive()) {
            ThrowDeadHandle();
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Brindle
