#pragma once

#include "Engine/Assets/Picture.h"
#include "Frame/ContentBuild.h"

namespace Brindle {

/// A labelled grid of the sprites whose paths begin with `prefix`, drawn straight from the sources.
Picture DrawContactSheet(const ContentBuild& build, std::string_view prefix);

} // namespace Brindle
