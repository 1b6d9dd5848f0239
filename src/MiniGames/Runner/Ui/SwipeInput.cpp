#include "MiniGames/Runner/Ui/SwipeInput.h"

#include "Engine/Core/Global.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Rendering/Screen.h"
#include "MiniGames/Runner/Scene/RunnerGameScript.h"

#include <cmath>

namespace Brindle::Runner {

void SwipeInputScript::Awake() {
    _area.OnDrag.Add(*this, [this](const PointerEvent& event) { OnDrag(event); });
    _area.OnBeginDrag.Add(*this, [this](const PointerEvent& event) { OnDrag(event); });
}

void SwipeInputScript::OnDrag(const PointerEvent& event) {
    const Vec2 moved = event.Position - event.PressPosition;
    const float threshold = Threshold * Global<Screen>().Size().y / 1536;
    if (glm::length(moved) <= threshold || std::abs(moved.x) < std::abs(moved.y)) {
        return;
    }
    if (moved.x < 0) {
        _game.OnSwipeLeft();
    } else {
        _game.OnSwipeRight();
    }
}

} // namespace Brindle::Runner
