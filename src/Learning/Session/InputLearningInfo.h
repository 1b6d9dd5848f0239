#pragma once

#include "Learning/Content/LanguageNode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

struct MiniGameInputLearningDataItem {
    LanguageNodePtr LanguageNode;
};

/// The nodes of one learning data group that were chosen for a session, in the order of their choice.
struct MiniGameInputLearningDataGroup {
    std::string GroupIdentifier;
    /// The first number in the names of the group's voice-over clips.
    int ExternalId = 0;
    std::string ExternalDescription;
    std::vector<MiniGameInputLearningDataItem> LearningDataItems;

    void AddMiniGameInputLearningDataItem(MiniGameInputLearningDataItem item);
    void InsertAsFirstMiniGameInputLearningDataItem(MiniGameInputLearningDataItem item);
    void RemoveLastMiniGameInputLearningDataItem();

    /// Logs a warning and gives null when the group lacks the node.
    LanguageNodePtr GetFirstLanguageNodeByIdentifier(std::string_view contentIdentifier) const;
};

using InputGroupPtr = std::shared_ptr<MiniGameInputLearningDataGroup>;

/// What a game teaches in one session.
struct MiniGameInputLearningInfo {
    std::vector<InputGroupPtr> InputLearningDataGroups;

    void AddMiniGameInputLearningDataGroup(InputGroupPtr group);

    /// Both give null for what the session lacks.
    InputGroupPtr GetLearningDataGroupByIdentifier(std::string_view identifier) const;
    LanguageNodePtr GetLanguageNodeByGroupAndContentIdentifiers(std::string_view groupIdentifier,
                                                                std::string_view contentIdentifier) const;
};

/// A node with the group that it was taken from and the nodes that fill its blanks: what a voice-over speaks.
struct LanguageNodeReplete {
    LanguageNodePtr Source;
    InputGroupPtr Group;
    std::vector<LanguageNodeReplete> Blanks;

    /// The nodes of the blanks, as `LanguageNodeEntity::BuildString` takes them.
    LanguageNodeList BlankNodes() const;
};

using RepleteList = std::vector<LanguageNodeReplete>;

/// A game's wish that a node be among those of a group in the next session.
struct LanguageNodeRequest {
    std::string GroupIdentifier;
    std::string NodeIdentifier;
};

} // namespace Brindle
