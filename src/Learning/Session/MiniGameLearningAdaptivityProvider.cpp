/*
 * Turns a game's stored learning info into a playable session. `Provide` loads the info, hands run
 * counts to the selectors that want them, then lets `SelectNodes` fill one input group after
 * another. The run counts must be in place before the first selection starts. Connections and the
 * prompt provider are attached last, once the groups are complete.
 */
#include "Learning/Session/MiniGameLearningAdaptivityProvider.h"

#include "Foundation/Games/MiniGamesDatabase.h"
#include "Learning/Core/KnowledgeStrategies.h"
#include "Learning/Core/LearningAdaptivity.h"
#include "Learning/Entities/UserServices.h"

namespace Brindle {

MiniGameLearningAdaptivityProvider::MiniGameLearningAdaptivityProvider(
    LearningAdaptivity& learningAdaptivity, std::string miniGameIdentifier,
    const WrapperMiniGamesDatabaseScriptableObject& wrapperMiniGamesDatabase,
    IMiniGameSpecificUserAppDataProvider& miniGameSpecificAppDataProvider)
    : _learningAdaptivity(learningAdaptivity), _miniGameIdentifier(std::move(miniGameIdentifier)),
      _wrapperMiniGamesDatabase(wrapperMiniGamesDatabase),
      _miniGameSpecificAppDataProvider(miniGameSpecificAppDataProvider) {}

Task<LearningSessionPtr> MiniGameLearningAdaptivityProvider::Provide(std::vector<LanguageNodeRequest> includeNodes) {
    // The info is dereferenced right away, so the load has to deliver an object or fail; null is
    // not handled here.
    const MiniGameLearningInfoPtr info = co_await _learningAdaptivity.GetMiniGameLearningInfo(_miniGameIdentifier);
    PassDataToSelectors(*info);

    auto session = std::make_shared<MiniGameLearningAdaptivity>();
    // One group at a time: each provider writes its own priorities onto nodes that the groups share.
    for (const MiniGameLearningDataGroup& group : info->LearningDataGroups) {
        session->AddGroup(co_await SelectNodes(group, includeNodes));
    }
    session->Connections = _learningAdaptivity.GetLanguageConnections();
    session->PromptsTypeProvider = std::make_shared<LanguageNodePromptTypeProvider>(_learningAdaptivity);
    co_return session;
}

void MiniGameLearningAdaptivityProvider::PassDataToSelectors(const MiniGameLearningInfoEntity& info) const {
    for (const MiniGameLearningDataGroup& group : info.LearningDataGroups) {
        // Selectors without hardcoded runs give null here and are passed over, as is a group with
        // no selector.
        auto* selector = dynamic_cast<IHasHardcodedRuns*>(group.LanguageNodesSelector.get());
        if (!selector) {
            continue;
        }
        const UserAppDataPtr appData = _miniGameSpecificAppDataProvider.Provide(info.MiniGameIdentifier);
        // App data that is null or has no run count also fails this cast, and the selector then
        // keeps the numbers it had.
        if (const auto* runs = dynamic_cast<const IHasNumberOfRun*>(appData.get())) {
            const auto* game = _wrapperMiniGamesDatabase.GetMiniGameById(info.MiniGameIdentifier);
            // A game that is not in the database counts as having 0 predefined runs.
            selector->NumberOfPredefinedRuns = game ? game->NumberOfPredefinedRuns : 0;
            selector->CurrentNumberOfRun = runs->NumberOfRun;
        }
    }
}

// Both parameters are taken by value because this is a coroutine: the copies live in its frame and
// stay valid across each suspension.
Task<InputGroupPtr> MiniGameLearningAdaptivityProvider::SelectNodes(MiniGameLearningDataGroup group,
                                                                    std::vector<LanguageNodeRequest> includeNodes) {
    LanguageNodesSelectorContext context{_learningAdaptivity};
    context.LanguageNodes = co_await group.GlobalLanguageNodesProvider->Provide({_learningAdaptivity});
    for (const LanguageNodeRequest& request : includeNodes) {
        // Requests for other groups are skipped, so `Provide` can pass the same full list for each
        // group.
        if (request.GroupIdentifier != group.Identifier) {
            continue;
        }
        // A requested node that cannot be found is dropped without failing the session.
        if (LanguageNodePtr node = co_await _learningAdaptivity.FindLanguageNode(request.NodeIdentifier)) {
            context.MustIncludeLanguageNodes.push_back(std::move(node));
        }
    }

    auto input =
        std::make_shared<MiniGameInputLearningDataGroup>(group.Identifier, group.ExternalId, group.ExternalDescription);
    // The context is moved into the selector and must not be used afterwards. The input group
    // keeps the order in which the selector returns its nodes.
    for (LanguageNodePtr& node : co_await group.LanguageNodesSelector->Select(std::move(context))) {
        input->AddMiniGameInputLearningDataItem({std::move(node)});
    }
    co_return input;
}

} // namespace Brindle
