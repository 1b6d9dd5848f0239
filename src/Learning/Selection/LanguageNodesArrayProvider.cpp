#include "Learning/Selection/LanguageNodesArrayProvider.h"

#include "Learning/Core/LearningAdaptivity.h"

namespace Brindle {

Task<LanguageNodeList> LanguageNodesArrayProvider::Provide(GlobalLanguageNodesProviderContext context) {
    LearningAdaptivity& core = context.LearningAdaptivity;
    const std::string appVersion = co_await core.GetAppVersion();
    LanguageNodeList nodes;
    for (const ParsedLanguageNode& parsed : _parsedNodes) {
        LanguageNodePtr node = co_await core.FindLanguageNode(parsed.Id);
        if (!node) {
            continue;
        }
        node->SelectionPriority = parsed.SelectionPriority;
        if (core.IsVersionInRange(appVersion, node->AppVersionRange.Min, node->AppVersionRange.Max) &&
            node->Visibility == VisibilityType::Visible) {
            nodes.push_back(std::move(node));
        }
    }
    co_return nodes;
}

} // namespace Brindle
