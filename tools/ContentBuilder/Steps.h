#pragma once

#include "Frame/ContentBuild.h"

namespace Brindle {

/// Runs every step and writes what changed. Gives the names of the bundles written.
std::vector<std::string> BuildContent(BuildFolders folders);

/// The last step: copies the sources that no other step took, after checking those that are JSON.
void CopyRemainingFiles(ContentBuild& build);

} // namespace Brindle
