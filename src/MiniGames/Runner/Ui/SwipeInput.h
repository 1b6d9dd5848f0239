#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class PointerArea;
struct PointerEvent;
} // namespace Brindle

namespace Brindle::Runner {

class RunnerGameScript;

/// Turns a finger swipe over the track into a lane change. Swipes that start on a button belong to the button, since
/// the area lies behind every control. A long swipe keeps asking, and the lanes stop it at the outer lane.
class SwipeInputScript final : public Component {
public:
    SwipeInputScript(RunnerGameScript& game, PointerArea& area) : _game(game), _area(area) {}

    /// In screen pixels of the reference canvas's height.
    float Threshold = 60;

private:
    void Awake() override;
    void OnDrag(const PointerEvent& event);

    RunnerGameScript& _game;
    PointerArea& _area;
    Vec2 _start{0};
    bool _isTracking = false;
};

} // namespace Brindle::Runner
