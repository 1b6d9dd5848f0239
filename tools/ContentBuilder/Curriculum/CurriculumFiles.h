#pragma once

#include "Curriculum/Curriculum.h"

#include <map>
#include <string>

namespace Brindle {

/// The node assets, learning infos, backend documents and cache seeds of a curriculum, by content path.
std::map<std::string, std::string> CurriculumFiles(const Curriculum& curriculum);

} // namespace Brindle
