#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Checks the drink bar's tuning: it has fruit to order, the two options that the blender's buttons add, at least two
/// customer looks to take turns, and every picture that a fruit and a customer's mood need.
void CheckCooking(ContentBuild& build);

} // namespace Brindle
