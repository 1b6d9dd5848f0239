#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Turns the SVG sources and the word pictures into the sprites of their bundles.
void AddPictures(ContentBuild& build);

} // namespace Brindle
