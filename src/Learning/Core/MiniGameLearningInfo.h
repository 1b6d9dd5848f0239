#pragma once

#include "Learning/Core/LearningStrategies.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindle {

/// Whether a group's nodes are what the game sets out to teach, or language that the child meets on the way.
enum class LearningType { Explicit, Implicit };

/// A set of nodes that a game uses for one purpose, with the strategies that choose and rate them.
struct MiniGameLearningDataGroup {
    std::string Identifier;
    int ExternalId = 0;
    std::string ExternalDescription;
    Brindle::LearningType LearningType = Brindle::LearningType::Explicit;
    std::shared_ptr<IGlobalLanguageNodesProvider> GlobalLanguageNodesProvider;
    std::shared_ptr<ILanguageNodesSelector> LanguageNodesSelector;
    std::shared_ptr<IImpressionsStatisticProvider> InitialImpressionsesStatisticProvider;
    std::shared_ptr<IKnowledgeLevelProcessor> KnowledgeLevelProcessor;
};

/// The learning configuration of one mini game.
struct MiniGameLearningInfoEntity {
    std::string MiniGameIdentifier;
    std::vector<MiniGameLearningDataGroup> LearningDataGroups;
    /// The text that the groups were parsed from. Strategies have no other written form.
    std::string LearningDataGroupsJson;
    bool Visibility = true;
    std::optional<std::string> MinVersion;
    std::optional<std::string> MaxVersion;
    bool IsMicroGame = false;

    /// Parses the groups and keeps their text. A mistake throws and changes nothing.
    void SetLearningDataGroups(std::string json);

    /// Null when there is no such group.
    const MiniGameLearningDataGroup* GetLearningDataGroupByIdentifier(std::string_view identifier) const;
};

using MiniGameLearningInfoPtr = std::shared_ptr<MiniGameLearningInfoEntity>;
using MiniGameLearningInfoList = std::vector<MiniGameLearningInfoPtr>;

} // namespace Brindle
