#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Checks that the runner can show every word of its "TargetItem" group and of its default runs.
void CheckRunner(ContentBuild& build);

} // namespace Brindle
