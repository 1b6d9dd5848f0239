#pragma once

#include <random>
#include <vector>

namespace Brindle {

/// Recordings of 3.5 s without speech: silence, hiss, rumble, hum, clicks, knocks and beeps, each at several levels.
std::vector<std::vector<float>> MakeNoises(std::mt19937& random);

} // namespace Brindle
