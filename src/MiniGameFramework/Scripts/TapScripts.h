#pragma once

#include "Engine/Input/PointerHandler.h"

#include <cstdint>
#include <string>

namespace Brindle {

class Camera;

/// Emits a bus event when a TapTrackerScript finds that the collider on its object was tapped.
class TapNotifierScript : public Component {
public:
    explicit TapNotifierScript(std::string tapEventName = {}) : TapEventName(std::move(tapEventName)) {}

    std::string TapEventName;

    void NotifyTapped();
};

/// The same for a click on a UI element, which needs no tracker.
class TapNotifierUIScript final : public TapNotifierScript {
public:
    using TapNotifierScript::TapNotifierScript;

private:
    void OnAttach() override;
};

/// On a UI element that covers the screen, it passes taps on to the objects behind. A tap counts only when press and
/// release hit the same notifier.
class TapTrackerScript final : public PointerHandler {
public:
    explicit TapTrackerScript(Camera& raycaster);

    Handle<Camera> Raycaster;
    /// One bit for each object layer.
    std::uint32_t RaycastMask = ~0u;
    int MaxDistance = 1000;

    /// Null when the nearest collider there has none.
    TapNotifierScript* TryGetNotifier(Vec2 screenPosition) const;

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;

private:
    Handle<TapNotifierScript> _pressedNotifier;
};

} // namespace Brindle
