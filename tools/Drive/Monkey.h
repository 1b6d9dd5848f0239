#pragma once

#include <functional>

namespace Brindle {

class Driver;

/// Taps, drags, types and presses keys at random for a while. Half of its taps aim at controls, so that it gets around.
/// `beforeEachAct`, when given, runs before every act, so that a caller can steer it back where it belongs.
void RunMonkey(Driver& driver, double seconds, const std::function<void()>& beforeEachAct = {});

} // namespace Brindle
