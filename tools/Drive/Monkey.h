#pragma once

namespace Brindle {

class Driver;

/// Taps, drags, types and presses keys at random for a while. Half of its taps aim at controls, so that it gets around.
void RunMonkey(Driver& driver, double seconds);

} // namespace Brindle
