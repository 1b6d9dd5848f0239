/*
 * Moves an object up and down on a sine wave of game time, as a wobble that leaves its own
 * position alone.
 */
#include "Hub/Map/IdleMotion.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

#include <numbers>

namespace Brindle::Hub {

void IdleMotionScript::Update() {
    // A period of zero would divide by zero below; such an object stays still.
    if (_motion.Period <= 0) {
        return;
    }
    // Counted in whole turns: with a period of 4 and a phase of 0.25, time 0 gives a quarter turn,
    // the top of the bob.
    const float turn = static_cast<float>(Time::GameTime() / _motion.Period) + _motion.Phase;
    const float wave = std::sin(turn * 2 * std::numbers::pi_v<float>);
    Object().SetWobble(SceneObject::Wobble::Position, {0, wave * _motion.Amount, 0});
}

} // namespace Brindle::Hub
