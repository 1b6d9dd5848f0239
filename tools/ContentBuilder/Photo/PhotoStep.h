#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Checks the photo game's tuning: every word of its "Objects" group has an object, and every object a word and a
/// picture.
void AddPhoto(ContentBuild& build);

} // namespace Brindle
