/*
 * Keeps an event's listeners in a shared list that is copied before a change if a snapshot still
 * holds it, so a running Invoke keeps its own view. Dead listeners are swept out by Append and
 * Snapshot. A callback is released when its owner's life ends or, if it is running then, when its
 * last call returns.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Brindle::Detail {

namespace {

bool IsDead(const std::shared_ptr<Listener>& listener) {
    return !listener->Life.IsAlive();
}

} // namespace

void Listener::OnLifetimeEnded() {
    if (ActiveCalls == 0) {
        ReleaseCallback();
    }
}

ListenerCall::~ListenerCall() {
    // Calls can nest, so only the outermost one may release the callback.
    if (--_listener.ActiveCalls == 0 && !_listener.Life.IsAlive()) {
        _listener.ReleaseCallback();
    }
}

void EventBase::Append(std::shared_ptr<Listener> listener, Lifetime owner, MethodKey key) {
    if (!owner.Attach(*listener)) {
        return;
    }
    listener->Life = std::move(owner);
    listener->Key = key;
    Listeners& listeners = Writable();
    // Sweeping only when the list is full avoids a scan on each add and may save it from growing.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, IsDead);
    }
    listeners.push_back(std::move(listener));
}

void EventBase::RemoveLast(const MethodKey& key) {
    if (!_listeners) {
        return;
    }
    Listeners& listeners = Writable();
    for (size_t index = listeners.size(); index-- > 0;) {
        // Dead listeners are passed over, because a new object may have the address that a dead
        // one's key still holds.
        if (listeners[index]->Key == key && !IsDead(listeners[index])) {
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

void EventBase::RemoveAll(const Lifetime& owner) {
    if (!_listeners) {
        return;
    }
    // The old list goes last, since a listener's captures may hold whatever holds this event.
    const auto previous = _listeners;
    // Holding `previous` makes Writable copy the list, so erasing here destroys no listener until
    // the function returns.
    std::erase_if(Writable(), [&](const auto& listener) { return listener->Life == owner; });
}

bool EventBase::HasListeners() const {
    return _listeners && !std::ranges::all_of(*_listeners, IsDead);
}

std::shared_ptr<const EventBase::Listeners> EventBase::Snapshot() {
    if (_listeners && std::ranges::any_of(*_listeners, IsDead)) {
        std::erase_if(Writable(), IsDead);
    }
    return _listeners;
}

EventBase::Listeners& EventBase::Writable() {
    if (!_listeners) {
        _listeners = std::make_shared<Listeners>();
    } else if (_listeners.use_count() > 1) {
        // Copies the pointers only, so both lists share each listener and its count of active
        // calls.
        _listeners = std::make_shared<Listeners>(*_listeners);
    }
    return *_listeners;
}

} // namespace Brindle::Detail
