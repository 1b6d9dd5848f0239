#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
struct Finger;
enum class SwipeDirection;
} // namespace Brindle

namespace Brindle::Runner {

class RunnerGameScript;

/// Turns a finger swipe over the track into a lane change. A swipe that starts on a control belongs to the control.
class SwipeInputScript final : public Component {
public:
    explicit SwipeInputScript(RunnerGameScript& game) : _game(game) {}

    bool IgnoreStartedOverGui = true;

private:
    void OnEnable() override;
    void OnSwipe(SwipeDirection direction, const Finger& finger);

    RunnerGameScript& _game;
};

} // namespace Brindle::Runner
