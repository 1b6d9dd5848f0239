#pragma once

#include <string>
#include <vector>

namespace Brindle {

class Driver;

/// Taps, drags, types and presses keys at random for a while. Half of its taps aim at controls, so that it gets around.
/// Given the names of the controls that leave, it touches none of them and never presses Escape, so that it stays.
void RunMonkey(Driver& driver, double seconds, std::vector<std::string> exits = {});

} // namespace Brindle
