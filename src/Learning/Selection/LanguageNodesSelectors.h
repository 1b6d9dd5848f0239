#pragma once

#include "Learning/Core/LearningStrategies.h"

namespace Brindle {

/// Hands the candidates over unchanged, for groups of which a game needs every node.
class AsIsLanguageNodesSelector final : public ILanguageNodesSelector {
public:
    Task<LanguageNodeList> Select(LanguageNodesSelectorContext context) override;
};

/// The adaptive selector. During a game's first runs it goes by priority alone; while the child knows all candidates
/// equally well it draws at random; after that it mixes acquisition nodes, whose flagged skills are all below the
/// threshold, with retention nodes, whose flagged skills have all reached it.
class SimpleLanguageNodesSelector : public ILanguageNodesSelector, public IHasHardcodedRuns, public Owner {
public:
    Brindle::KnowledgeLevelThreshold KnowledgeLevelThreshold;
    int TotalDistinctTargetObjectsPerRun = 0;
    int MinAcquisitionNodesPerRun = 0;
    int MaxRetentionNodesPerRun = 0;

    Task<LanguageNodeList> Select(LanguageNodesSelectorContext context) override;

    /// Appends the node, unless it does not go with those already in the list.
    virtual bool TryAddEntity(LanguageNodeList& list, const LanguageNodePtr& node,
                              const LearningAdaptivity& core) const;
};

/// The cooking game's selector: its shelves have no room for many large baskets.
class SizeRestrictedLanguageNodesSelector final : public SimpleLanguageNodesSelector {
public:
    bool TryAddEntity(LanguageNodeList& list, const LanguageNodePtr& node,
                      const LearningAdaptivity& core) const override;
};

} // namespace Brindle
