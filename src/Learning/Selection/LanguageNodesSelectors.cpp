/*
 * Narrows a group's candidates to the nodes of one session. The adaptive selector awaits the
 * knowledge levels of each candidate first and then leaves the choice to a `NodeSelection`, which
 * runs without suspending and calls back into `TryAddEntity` for each node it wants to add.
 * Overriding that method is how a selector restricts combinations.
 */
#include "Learning/Selection/LanguageNodesSelectors.h"

#include "Learning/Core/LearningAdaptivity.h"
#include "Learning/Selection/NodeSelection.h"

#include <algorithm>
#include <unordered_set>

namespace Brindle {

Task<LanguageNodeList> AsIsLanguageNodesSelector::Select(LanguageNodesSelectorContext context) {
    return TaskFromResult(std::move(context.LanguageNodes));
}

Task<LanguageNodeList> SimpleLanguageNodesSelector::Select(LanguageNodesSelectorContext context) {
    const bool isPredefinedRun = CurrentNumberOfRun < NumberOfPredefinedRuns;

    // A requested node competes only in a predefined run, where it may have a place of its own.
    std::unordered_set<std::string_view> seen(context.LanguageNodes.size());
    for (const LanguageNodePtr& node : context.MustIncludeLanguageNodes) {
        seen.insert(node->ContentIdentifier);
    }
    std::vector<LanguageNodeMetadata> candidates;
    candidates.reserve(context.LanguageNodes.size());
    for (const LanguageNodePtr& node : context.LanguageNodes) {
        // In a later run, the insertion fails for requested nodes and for repeated identifiers, so
        // both are skipped.
        if (isPredefinedRun || seen.insert(node->ContentIdentifier).second) {
            const LanguageNodeStatePtr state = co_await context.LearningAdaptivity.GetLanguageNodeState(*node);
            // The address points into the context's own list, which must stay unchanged until the
            // selection has been made.
            candidates.push_back({&node, node->SelectionPriority, state->KnowledgeLevels});
        }
    }

    NodeSelection selection(*this, context, std::move(candidates));
    co_return isPredefinedRun ? selection.SelectPredefined() : selection.SelectByKnowledge();
}

bool SimpleLanguageNodesSelector::TryAddEntity(LanguageNodeList& list, const LanguageNodePtr& node,
                                               const LearningAdaptivity&) const {
    list.push_back(node);
    return true;
}

bool SizeRestrictedLanguageNodesSelector::TryAddEntity(LanguageNodeList& list, const LanguageNodePtr& node,
                                                       const LearningAdaptivity& core) const {
    const auto isLarge = [&](const LanguageNodePtr& other) { return core.IsLargeIngredient(*other); };
    // The first large node is accepted and a second refused, while small ones always pass.
    if (isLarge(node) && std::ranges::any_of(list, isLarge)) {
        return false;
    }
    return SimpleLanguageNodesSelector::TryAddEntity(list, node, core);
}

} // namespace Brindle
