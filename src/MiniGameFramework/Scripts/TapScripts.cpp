/*
 * Turns taps on scene objects and clicks on UI elements into named bus events. For scene objects,
 * the tracker finds a notifier by casting a ray and remembers it from press to release; the UI
 * variant hooks its own click area instead.
 */
#include "MiniGameFramework/Scripts/TapScripts.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {

void TapNotifierScript::NotifyTapped() {
    EventBus::Emit(TapEventName);
}

void TapNotifierUIScript::OnAttach() {
    Object().GetOrAddComponent<PointerArea>().OnClick.Add(this, &TapNotifierScript::NotifyTapped);
}

TapTrackerScript::TapTrackerScript(Camera& raycaster) : Raycaster(raycaster) {}

TapNotifierScript* TapTrackerScript::TryGetNotifier(Vec2 screenPosition) const {
    const auto isInMask = [this](const Collider& collider) {
        // With a mask of 8 (binary 1000) only layer 3 passes: 8 >> 3 & 1 is 1, while for layer 2
        // the result is 0.
        return (RaycastMask >> collider.Object().Layer() & 1) != 0;
    };
    const auto hit = RayCast(Raycaster->ScreenPointToRay(screenPosition), static_cast<float>(MaxDistance), isInMask);
    return hit ? hit->Target->Object().GetComponent<TapNotifierScript>() : nullptr;
}

void TapTrackerScript::HandlePointerDown(const PointerEvent& event) {
    _pressedNotifier = TryGetNotifier(event.Position);
}

void TapTrackerScript::HandlePointerUp(const PointerEvent& event) {
    const Handle<TapNotifierScript> pressed = std::exchange(_pressedNotifier, nullptr);
    // Without the null check, a press and a release that both hit nothing would compare equal and
    // call through null.
    if (pressed && pressed.Get() == TryGetNotifier(event.Position)) {
        pressed->NotifyTapped();
    }
}

} // namespace Brindle
