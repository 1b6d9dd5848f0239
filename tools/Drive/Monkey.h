#pragma once

#include <string_view>

namespace Brindle {

class Driver;

/// Taps, drags, types and presses keys at random for a while. Half of its taps aim at controls, so that it gets around.
/// Given a game, it plays there: whenever its taps have led back to the map, it walks into the game again.
void RunMonkey(Driver& driver, double seconds, std::string_view game = {});

} // namespace Brindle
