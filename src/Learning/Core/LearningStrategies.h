#pragma once

#include "Engine/Async/Task.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"

namespace Brindle {

class LearningAdaptivity;

struct GlobalLanguageNodesProviderContext {
    Brindle::LearningAdaptivity& LearningAdaptivity;
};

/// Gives the candidate nodes of a learning data group.
class IGlobalLanguageNodesProvider {
public:
    virtual ~IGlobalLanguageNodesProvider() = default;

    virtual Task<LanguageNodeList> Provide(GlobalLanguageNodesProviderContext context) = 0;
};

struct LanguageNodesSelectorContext {
    Brindle::LearningAdaptivity& LearningAdaptivity;
    LanguageNodeList LanguageNodes;
    /// The nodes that the game asked for.
    LanguageNodeList MustIncludeLanguageNodes;
};

/// Chooses the nodes of one session from a group's candidates.
class ILanguageNodesSelector {
public:
    virtual ~ILanguageNodesSelector() = default;

    virtual Task<LanguageNodeList> Select(LanguageNodesSelectorContext context) = 0;
};

/// A selector that shows fixed nodes during a game's first runs. Both numbers are set before each session.
struct IHasHardcodedRuns {
    virtual ~IHasHardcodedRuns() = default;

    int NumberOfPredefinedRuns = 0;
    int CurrentNumberOfRun = 0;
};

struct ImpressionStatisticProviderContext {
    Brindle::LearningAdaptivity& LearningAdaptivity;
    LanguageNodePtr LanguageNode;
};

/// Counts a node's past impressions.
class IImpressionsStatisticProvider {
public:
    virtual ~IImpressionsStatisticProvider() = default;

    virtual Task<ImpressionsStatistic> Provide(ImpressionStatisticProviderContext context) = 0;
};

struct KnowledgeLevelProcessorContext {
    Brindle::LearningAdaptivity& LearningAdaptivity;
    Brindle::MiniGameOutputLearningDataItem MiniGameOutputLearningDataItem;
};

/// Turns one outcome into new levels of its node, and saves them.
class IKnowledgeLevelProcessor {
public:
    virtual ~IKnowledgeLevelProcessor() = default;

    virtual Task<> Process(KnowledgeLevelProcessorContext context) = 0;
};

} // namespace Brindle
