#pragma once

#include "Sound/Score.h"

namespace Brindle {

/// A tone's mono samples. One that fills a loop of `loopLength` seconds (0: no loop) is steady, and runs on a little
/// so that its end cross-fades with its start.
std::vector<float> SynthesizeTone(const ScoreTone& tone, int frequency, double loopLength);

} // namespace Brindle
