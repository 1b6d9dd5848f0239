#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Foundation/Tickables/SceneTickables.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Brindle::Photo {

/// One step of play. The session assigns its parameters, enters it, and hears when it exits; no state knows what
/// follows it. A state that is not active ignores every callback, tick and exit that reaches it late.
class ARSessionState : public Owner, public ISceneTickable {
public:
    /// Raised by `Exit`; the session's handler runs inside it.
    Event<> OnExitEvent;

    /// Runs the parameter check, and enters only when it passes. Whether it entered.
    bool Enter();
    /// Ends the visit: its listeners and ticks stop, then `OnExit` runs and `OnExitEvent` is raised.
    void Exit();
    bool IsActive() const { return _isActive; }

    /// Logs each required parameter that is unassigned. Whether none was.
    bool CheckParametersAssignment() const;

    virtual std::string_view Name() const = 0;

    void Tick() final;

protected:
    struct Parameter {
        std::string_view Name;
        bool IsAssigned;
    };

    /// The state's required parameters of class or interface type, for the check on entry.
    virtual std::vector<Parameter> RequiredParameters() const = 0;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnTick() {}

    /// Ends with the present visit: the owner of what the visit listens to.
    Lifetime Visit() const { return _visit; }
    /// A callback that does nothing once the present visit has ended.
    std::function<void()> WhileVisiting(std::function<void()> action) const;
    void RegisterForTicks();
    void UnregisterTicks() { _ticks.Reset(); }

private:
    Scope _visit{this};
    Scope _ticks{this};
    bool _isActive = false;
};

} // namespace Brindle::Photo
