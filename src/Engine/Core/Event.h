#pragma once

#include "Engine/Core/Lifetime.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Brindle {

namespace Detail {

/// Identifies a listener that was added as an object and one of its methods.
struct MethodKey {
    MethodKey() = default;
    template <class Method>
    MethodKey(const Owner& object, Method method) : Object(&object) {
        static_assert(sizeof(Method) <= sizeof(Bytes));
        std::memcpy(Bytes.data(), &method, sizeof(Method));
    }
    bool operator==(const MethodKey&) const = default;

    const Owner* Object = nullptr;
    std::array<char, 16> Bytes{};
};

struct Listener : Attachment {
    virtual ~Listener() = default;
    virtual void ReleaseCallback() = 0;
    void OnLifetimeEnded() final;

    Lifetime Life;
    MethodKey Key;
    int ActiveCalls = 0;
};

/// Keeps a listener's captures alive while it runs, even if it destroys its own owner.
class ListenerCall {
public:
    explicit ListenerCall(Listener& listener) : _listener(listener) { ++_listener.ActiveCalls; }
    ~ListenerCall();

private:
    Listener& _listener;
};

class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes the last listener that was added with this object and method.
    template <class T, class Method>
    void Remove(T* object, Method method) {
        RemoveLast(MethodKey(*object, method));
    }

    /// Removes every listener that was added with this owner.
    void RemoveAll(const Lifetime& owner);
    void Clear() { _listeners.reset(); }
    bool HasListeners() const;

protected:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void Append(std::shared_ptr<Listener> listener, Lifetime owner, MethodKey key);
    std::shared_ptr<const Listeners> Snapshot();

private:
    void RemoveLast(const MethodKey& key);
    Listeners& Writable();

    std::shared_ptr<Listeners> _listeners;
};

} // namespace Detail

/// Calls its listeners in order and at once. Each Invoke works on a snapshot: adding or removing a listener counts from
/// the next Invoke, but one whose owner has died is never called. An exception passes to the caller of Invoke.
/// A listener takes either all of the event's arguments or none, and may be a coroutine method.
template <class... Args>
class Event : public Detail::EventBase {
public:
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    void Add(Lifetime owner, F callback) {
        if constexpr (std::is_invocable_v<F&, const Args&...>) {
            AddCallback(std::move(owner), {}, std::move(callback));
        } else {
            AddCallback(std::move(owner), {}, [callback = std::move(callback)](const Args&...) mutable { callback(); });
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* object, Method method) {
        Add(Lifetime(*object), object, method);
    }

    /// Listens with a method for only a part of the object's life, such as a Scope or `WhileEnabled()`.
    template <class T, class Method>
    void Add(Lifetime owner, T* object, Method method) {
        AddCallback(std::move(owner), Detail::MethodKey(*object, method),
                    [object, method, life = Lifetime(*object)]([[maybe_unused]] const Args&... args) {
                        if (!life.IsAlive()) {
                            return;
                        }
                        if constexpr (std::is_invocable_v<Method, T*, const Args&...>) {
                            (object->*method)(args...);
                        } else {
                            (object->*method)();
                        }
                    });
    }

    void Invoke(const Args&... args) {
        // A listener may destroy this event, so nothing below touches it.
        const auto snapshot = Snapshot();
        if (!snapshot) {
            return;
        }
        for (const auto& listener : *snapshot) {
            if (listener->Life.IsAlive()) {
                const Detail::ListenerCall call(*listener);
                static_cast<TypedListener&>(*listener).Call(args...);
            }
        }
    }

private:
    using Callback = std::function<void(const Args&...)>;

    struct TypedListener final : Detail::Listener {
        void ReleaseCallback() override { Callback().swap(Call); }
        Callback Call;
    };

    void AddCallback(Lifetime owner, Detail::MethodKey key, Callback callback) {
        auto listener = std::make_shared<TypedListener>();
        listener->Call = std::move(callback);
        Append(std::move(listener), std::move(owner), key);
    }
};

} // namespace Brindle
