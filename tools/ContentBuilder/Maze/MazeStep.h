#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Checks the maze's tiles and maps, so that every map that ships can be drawn and solved, and lists its words.
void AddMaze(ContentBuild& build);

} // namespace Brindle
