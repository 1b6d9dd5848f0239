#pragma once

#include "Engine/Core/Lifetime.h"

#include <optional>

namespace Brindle {

class Container;
class Scene;
class SceneObject;

/// A script or other behaviour on a SceneObject. Its life, in order:
///
///  1. the constructor (settings only), then OnAttach;
///  2. `Construct`, if it has one, with its injected collaborators, once everything built with it exists;
///  3. Awake, when its object is first active, followed at once by OnEnable if it is enabled;
///  4. Start, at the beginning of the next frame in which it is enabled;
///  5. Update and LateUpdate each frame, in the order in which components were enabled;
///  6. OnDisable and OnEnable whenever it, its object or an ancestor is switched;
///  7. OnDisable and, if it ever woke, OnDestroy. Then its lifetime ends, and it is freed at the end of the frame.
///
/// What a hook throws is reported, and the other components go on.
class Component : public Owner {
public:
    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// A lifetime that ends at the next OnDisable, for listeners and routines that stop with the object.
    Lifetime WhileEnabled();

    /// Destroys this component alone.
    void Destroy();

protected:
    virtual void OnAttach() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The object, or one of its ancestors, got another parent.
    virtual void OnParentChanged() {}

    /// A child of the object was added, removed, moved among its siblings or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class ComponentScheduler;
    friend class SceneObject;
    friend class BuildBatch;

    // The defaults take the component off the frame's lists, so one that does not override them costs nothing.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    void Refresh();
    void NotifyDestroyed();

    SceneObject* _object = nullptr;
    void (*_inject)(Component&, Container&) = nullptr;
    std::optional<Scope> _whileEnabled;
    bool _isEnabled = true;
    bool _isBuilt = false;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isDestroyed = false;
    bool _isScheduled = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

} // namespace Brindle
