/*
 * Fills a game's learning configuration from its JSON text and finds a group in it by identifier.
 */
#include "Learning/Core/MiniGameLearningInfo.h"

#include "Learning/Core/LearningDataGroupParser.h"

#include <algorithm>

namespace Brindle {

void MiniGameLearningInfoEntity::SetLearningDataGroups(std::string json) {
    // Parsing comes first: it may throw, and it reads `json` before that is moved away.
    LearningDataGroups = LearningDataGroupParser::ParseLearningDataGroups(json);
    LearningDataGroupsJson = std::move(json);
}

const MiniGameLearningDataGroup*
MiniGameLearningInfoEntity::GetLearningDataGroupByIdentifier(std::string_view identifier) const {
    const auto group = std::ranges::find(LearningDataGroups, identifier, &MiniGameLearningDataGroup::Identifier);
    return group == LearningDataGroups.end() ? nullptr : &*group;
}

} // namespace Brindle
