/*
 * Keeps the visit life cycle that concrete play states build on: a parameter check opens the
 * visit, hooks do the state's work, and one exit path drops its listeners and ticks before the
 * session is told.
 */
#include "MiniGames/Photo/Play/ARSessionState.h"

#include "Foundation/Logging/CDebug.h"

#include <fmt/format.h>

namespace Brindle::Photo {

bool ARSessionState::Enter() {
    if (!CheckParametersAssignment()) {
        return false;
    }
    // Set before OnEnter because a state may call Exit from there; Enter then still returns true,
    // though the visit is over.
    _isActive = true;
    OnEnter();
    return true;
}

void ARSessionState::Exit() {
    if (!_isActive) {
        return;
    }
    // Cleared first so that a nested Exit returns at once. The event comes last, so a handler that
    // enters this state again finds the old visit fully closed.
    _isActive = false;
    _visit.Reset();
    _ticks.Reset();
    OnExit();
    OnExitEvent.Invoke();
}

bool ARSessionState::CheckParametersAssignment() const {
    bool isComplete = true;
    for (const Parameter& parameter : RequiredParameters()) {
        if (!parameter.IsAssigned) {
            CDebug::LogError(fmt::format("Entering <color=orange>{}</color> was aborted since <color=orange>{}</color> "
                                         "parameter is unassigned. It's required for this state to work properly.",
                                         Name(), parameter.Name));
            isComplete = false;
        }
    }
    return isComplete;
}

void ARSessionState::Tick() {
    if (_isActive) {
        OnTick();
    }
}

std::function<void()> ARSessionState::WhileVisiting(std::function<void()> action) const {
    return [visit = Visit(), action = std::move(action)] {
        if (visit.IsAlive()) {
            action();
        }
    };
}

void ARSessionState::RegisterForTicks() {
    SceneTickables::GetInstance().Register(_ticks, *this);
}

} // namespace Brindle::Photo
