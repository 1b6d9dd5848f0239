/*
 * Runs the frame's hooks on live components and frees destroyed ones. Add puts a component among
 * the enabled, Start moves it to the running, and Update and LateUpdate walk those. FreeDestroyed
 * takes out what has been switched off before it frees anything. The `_isScheduled` flag keeps a
 * component from being listed twice.
 */
#include "Engine/Scene/ComponentScheduler.h"

#include "Engine/Core/Log.h"

namespace Brindle {

void ComponentScheduler::Add(Component& component) {
    if (!std::exchange(component._isScheduled, true)) {
        _enabled.push_back(&component);
    }
}

void ComponentScheduler::FreeLater(std::unique_ptr<Owner> destroyed) {
    _destroyed.push_back(std::move(destroyed));
}

void ComponentScheduler::Start() {
    // What a Start hook enables goes into the emptied list and starts in the next round, so this
    // loop's list does not change.
    _starting.swap(_enabled);
    for (Component* component : _starting) {
        _running.push_back(component);
        if (component->_isLive && !std::exchange(component->_hasStarted, true)) {
            Failures::Guard([component] { component->Start(); });
        }
    }
    _starting.clear();
}

void ComponentScheduler::Update() {
    for (Component* component : _running) {
        if (component->_isLive && component->_hasStarted && component->_hasUpdate) {
            Failures::Guard([component] { component->Update(); });
        }
    }
}

void ComponentScheduler::LateUpdate() {
    for (Component* component : _running) {
        if (component->_isLive && component->_hasStarted && component->_hasLateUpdate) {
            Failures::Guard([component] { component->LateUpdate(); });
        }
    }
}

void ComponentScheduler::FreeDestroyed() {
    // A destructor may destroy more.
    do {
        // The lists hold bare pointers, so they must let go of dead components before those are
        // freed.
        Prune();
        // The old list dies in this statement, while its destructors can already add to the new
        // one.
        std::exchange(_destroyed, {});
    } while (!_destroyed.empty());
}

void ComponentScheduler::Prune() {
    const auto leaveIfDisabled = [](Component* component) {
        component->_isScheduled = component->_isLive;
        return !component->_isLive;
    };
    std::erase_if(_enabled, leaveIfDisabled);
    std::erase_if(_running, [&](Component* component) {
        if (leaveIfDisabled(component)) {
            return true;
        }
        // Switched off before its Start and on again since: it goes back to wait for the next
        // Start.
        if (!component->_hasStarted) {
            _enabled.push_back(component);
            return true;
        }
        // A component that overrides neither update leaves the list after its first round; when
        // enabled again, Add can take it back.
        component->_isScheduled = component->_hasUpdate || component->_hasLateUpdate;
        return !component->_isScheduled;
    });
}

} // namespace Brindle
