#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Checks the garden's word lists: every default list has words that the garden can show and say, none twice, and
/// makes at least one object to drag.
void CheckGarden(ContentBuild& build);

} // namespace Brindle
