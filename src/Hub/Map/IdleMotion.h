#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle::Hub {

/// A small bob up and down that repeats for ever.
struct IdleMotion {
    /// Canvas pixels.
    float Amount = 0;
    float Period = 3;
    /// The share of the period at which it starts, so that neighbours do not move in step.
    float Phase = 0;
};

/// Plays an idle motion on top of whatever else moves its object.
class IdleMotionScript final : public Component {
public:
    explicit IdleMotionScript(IdleMotion motion) : _motion(motion) {}

private:
    void Update() override;

    IdleMotion _motion;
};

} // namespace Brindle::Hub
