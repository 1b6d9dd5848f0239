/*
 * Keeps the input and output sides of a learning session in step. `AddGroup` gives both sides a
 * group with the same identifier, and `RegisterImpression` later uses that identifier to find the
 * node on the input side and the group to append to on the output side.
 */
#include "Learning/Session/MiniGameLearningAdaptivity.h"

#include <algorithm>

namespace Brindle {

MiniGameOutputLearningDataGroup*
MiniGameOutputLearningInfo::GetOutputLearningDataGroupByIdentifier(std::string_view identifier) {
    // The result points into the vector, so a later `AddGroup` can leave it dangling. With
    // duplicate identifiers the first group wins.
    const auto group =
        std::ranges::find(OutputLearningDataGroups, identifier, &MiniGameOutputLearningDataGroup::GroupIdentifier);
    return group == OutputLearningDataGroups.end() ? nullptr : &*group;
}

void MiniGameLearningAdaptivity::AddGroup(InputGroupPtr group) {
    // The fields are copied before the pointer is moved into the input below; in the other order
    // `group` would be null here.
    OutputLearningInfo.OutputLearningDataGroups.push_back(
        {group->GroupIdentifier, group->ExternalId, group->ExternalDescription});
    InputLearningInfo->AddMiniGameInputLearningDataGroup(std::move(group));
}

LanguageNodePtr
MiniGameLearningAdaptivity::GetLanguageNodeByGroupAndContentIdentifiers(std::string_view groupIdentifier,
                                                                        std::string_view contentIdentifier) const {
    return InputLearningInfo->GetLanguageNodeByGroupAndContentIdentifiers(groupIdentifier, contentIdentifier);
}

void MiniGameLearningAdaptivity::RegisterImpression(const LanguageNodeImpressionEntity& impression) {
    const std::string& groupIdentifier = impression.LearningDataGroupIdentifier;
    LanguageNodePtr node =
        GetLanguageNodeByGroupAndContentIdentifiers(groupIdentifier, impression.LanguageNodeContentIdentifier);
    MiniGameOutputLearningDataGroup* group = OutputLearningInfo.GetOutputLearningDataGroupByIdentifier(groupIdentifier);
    if (node && group) {
        group->OutputLearningDataItems.push_back(
            {std::move(node), impression.DateTime, impression.Flags, impression.ResultType, impression.ResultValue});
    }
}

} // namespace Brindle
