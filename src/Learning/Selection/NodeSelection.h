#pragma once

#include "Learning/Selection/LanguageNodesSelectors.h"

#include <vector>

namespace Brindle {

/// A candidate with all that its sorting needs, so that a sort follows no pointers.
struct LanguageNodeMetadata {
    const LanguageNodePtr* Entity = nullptr;
    int SelectionPriority = 0;
    KnowledgeLevelEntity Levels;
};

/// One choice of a `SimpleLanguageNodesSelector`, made once the child's levels have been read. It is used once.
class NodeSelection {
public:
    NodeSelection(const SimpleLanguageNodesSelector& selector, const LanguageNodesSelectorContext& context,
                  std::vector<LanguageNodeMetadata> candidates);

    LanguageNodeList SelectPredefined();
    LanguageNodeList SelectByKnowledge();

private:
    using Candidates = std::vector<LanguageNodeMetadata>;

    bool KnowledgeLevelsAreTheSame() const;
    void SetAsideAcquisitionAndRetention();
    void SelectMoreAcquisitionNodes(int count);
    void SelectMoreRetentionNodes(int count);
    void TakeAcquisitionAndRetention();
    int MoveToResult(Candidates& source, int count);
    void FillShortfall();
    LanguageNodeList SelectRandomly(int count);
    void FillUpWith(const LanguageNodeList& nodes);

    void SortByPriority(Candidates& candidates) const;
    void SortByAscendingLevels(Candidates& candidates) const;

    const SimpleLanguageNodesSelector& _selector;
    const LearningAdaptivity& _core;
    const KnowledgeLevelFlags _flags;
    const int _total;
    const int _minAcquisition;
    const int _maxRetention;
    Candidates _candidates;
    Candidates _acquisition;
    Candidates _retention;
    LanguageNodeList _result;
};

} // namespace Brindle
