/*
 * Turns a group's listed references into the nodes on offer. Each identifier is looked up in the
 * core in list order, given its listed priority, and kept if it is visible and its version range
 * admits the running app. The app version is awaited once, before the loop, and serves every range
 * test of that call.
 */
#include "Learning/Selection/LanguageNodesArrayProvider.h"

#include "Learning/Core/LearningAdaptivity.h"

#include <optional>

namespace Brindle {
namespace {

/// Nearly every node has the same version range, so each distinct range is tested once per call.
class VersionRangeTest {
public:
    VersionRangeTest(const LearningAdaptivity& core, std::string appVersion)
        : _core(core), _appVersion(std::move(appVersion)) {}

    bool Includes(const LanguageNodeAppVersionRange& range) {
        // Only the latest range is remembered, so the ranges A, A, B, A ask the core three times.
        if (!_last || _last->Min != range.Min || _last->Max != range.Max) {
            _lastResult = _core.IsVersionInRange(_appVersion, range.Min, range.Max);
            _last = range;
        }
        return _lastResult;
    }

private:
    const LearningAdaptivity& _core;
    std::string _appVersion;
    std::optional<LanguageNodeAppVersionRange> _last;
    bool _lastResult = false;
};

} // namespace

Task<LanguageNodeList> LanguageNodesArrayProvider::Provide(GlobalLanguageNodesProviderContext context) {
    LearningAdaptivity& core = context.LearningAdaptivity;
    VersionRangeTest isSuitable(core, co_await core.GetAppVersion());
    LanguageNodeList nodes;
    for (const ParsedLanguageNode& parsed : _parsedNodes) {
        LanguageNodePtr node = co_await core.FindLanguageNode(parsed.Id);
        if (!node) {
            continue;
        }
        // Written before the filter, so a node that is then left out has its priority set too.
        node->SelectionPriority = parsed.SelectionPriority;
        if (isSuitable.Includes(node->AppVersionRange) && node->Visibility == VisibilityType::Visible) {
            nodes.push_back(std::move(node));
        }
    }
    co_return nodes;
}

} // namespace Brindle
