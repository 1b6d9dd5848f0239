/*
 * Stores and looks up the nodes chosen for a session, grouped by learning data group. Lookups scan
 * in list order and return the first match, so earlier entries win when identifiers repeat. A
 * lookup by group and node goes through both levels, and either can end it with null.
 */
#include "Learning/Session/InputLearningInfo.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace Brindle {

void MiniGameInputLearningDataGroup::AddMiniGameInputLearningDataItem(MiniGameInputLearningDataItem item) {
    LearningDataItems.push_back(std::move(item));
}

void MiniGameInputLearningDataGroup::InsertAsFirstMiniGameInputLearningDataItem(MiniGameInputLearningDataItem item) {
    LearningDataItems.insert(LearningDataItems.begin(), std::move(item));
}

void MiniGameInputLearningDataGroup::RemoveLastMiniGameInputLearningDataItem() {
    // The check makes the call harmless on an empty group, where `pop_back` would be undefined.
    if (!LearningDataItems.empty()) {
        LearningDataItems.pop_back();
    }
}

LanguageNodePtr
MiniGameInputLearningDataGroup::GetFirstLanguageNodeByIdentifier(std::string_view contentIdentifier) const {
    for (const auto& [node] : LearningDataItems) {
        // An item may hold no node, so the pointer is tested before its identifier is read.
        if (node && node->ContentIdentifier == contentIdentifier) {
            return node;
        }
    }
    Log::Warning(
        fmt::format("[MiniGameInputLearningDataGroup]GetFirstLanguageNodeByIdentifier: Could not find language node {}",
                    contentIdentifier));
    return nullptr;
}

void MiniGameInputLearningInfo::AddMiniGameInputLearningDataGroup(InputGroupPtr group) {
    InputLearningDataGroups.push_back(std::move(group));
}

InputGroupPtr MiniGameInputLearningInfo::GetLearningDataGroupByIdentifier(std::string_view identifier) const {
    const auto group =
        std::ranges::find(InputLearningDataGroups, identifier, &MiniGameInputLearningDataGroup::GroupIdentifier);
    return group == InputLearningDataGroups.end() ? nullptr : *group;
}

LanguageNodePtr
MiniGameInputLearningInfo::GetLanguageNodeByGroupAndContentIdentifiers(std::string_view groupIdentifier,
                                                                       std::string_view contentIdentifier) const {
    const InputGroupPtr group = GetLearningDataGroupByIdentifier(groupIdentifier);
    // A missing group gives null without a log entry here, whereas a missing node is logged by the
    // group.
    return group ? group->GetFirstLanguageNodeByIdentifier(contentIdentifier) : nullptr;
}

LanguageNodeList LanguageNodeReplete::BlankNodes() const {
    LanguageNodeList nodes;
    // Goes one level deep: blanks of a blank are not included.
    for (const LanguageNodeReplete& blank : Blanks) {
        nodes.push_back(blank.Source);
    }
    return nodes;
}

} // namespace Brindle
