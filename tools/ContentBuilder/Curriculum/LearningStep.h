#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Turns `content/learning` into nodes, learning infos, word pictures, seeds, and each voice's clips and index.
void AddLearning(ContentBuild& build);

} // namespace Brindle
