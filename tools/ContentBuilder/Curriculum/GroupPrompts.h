#pragma once

#include "Curriculum/Curriculum.h"

namespace Brindle {

/// The prompts that a game can make of a group. For a group that is recorded whole these are all of them; otherwise
/// they are enough to put every word in every place. Throws `std::invalid_argument` where the settings do not fit.
std::vector<RepleteList> PromptsOf(const CurriculumGame& game, const CurriculumGroup& group);

} // namespace Brindle
