/*
 * Moves a component through its life by comparing its flags with the state it should be in.
 * SetEnabled, Destroy and BuildBatch::Wake change a flag and call Refresh, which runs the hooks
 * that are due and hands live components to the scheduler.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentScheduler.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {

Scene& Component::GetScene() const {
    return _object->GetScene();
}

void Component::SetEnabled(bool isEnabled) {
    // Before it is attached there is no object to ask, so the setting just waits for the first
    // Refresh.
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && _object) {
        Refresh();
    }
}

Lifetime Component::WhileEnabled() {
    if (!_isLive) {
        return {};
    }
    if (!_whileEnabled) {
        _whileEnabled.emplace(this);
    }
    return *_whileEnabled;
}

void Component::Destroy() {
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    _object->Detach(*this);
    // With the destroyed flag set this can only switch off, so OnDisable comes before OnDestroy.
    Refresh();
    NotifyDestroyed();
    EndLifetime();
}

// Each hook may switch the object again, so the state is read anew after it and flags are set before it.
void Component::Refresh() {
    const auto isActive = [this] { return _isBuilt && !_isDestroyed && _object->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(_isAwake, true)) {
        Failures::Guard([this] { Awake(); });
    }
    // Asked again because Awake may have disabled or destroyed the component, and then OnEnable
    // must not run.
    const bool shouldBeLive = isActive() && _isEnabled;
    if (std::exchange(_isLive, shouldBeLive) == shouldBeLive) {
        return;
    }
    SceneObject::MarkHierarchyChanged();
    if (shouldBeLive) {
        Global<ComponentScheduler>().Add(*this);
        Failures::Guard([this] { OnEnable(); });
        return;
    }
    if (_whileEnabled) {
        // Listeners and routines end before OnDisable runs.
        _whileEnabled->Reset();
    }
    Failures::Guard([this] { OnDisable(); });
}

void Component::NotifyDestroyed() {
    _isDestroyed = true;
    // A component that never woke gets no OnDestroy, and a second call does nothing.
    if (std::exchange(_isAwake, false)) {
        Failures::Guard([this] { OnDestroy(); });
    }
}

} // namespace Brindle
