#pragma once

#include "Learning/Core/MiniGameLearningInfo.h"

#include <string_view>
#include <vector>

namespace Brindle::LearningDataGroupParser {

/// Builds a game's groups, with their strategies, from the text that its learning info carries. It is all or nothing:
/// any mistake throws `std::invalid_argument`, which names the group and the reason.
std::vector<MiniGameLearningDataGroup> ParseLearningDataGroups(std::string_view learningDataGroupsInfoJson);

} // namespace Brindle::LearningDataGroupParser
