/*
 * Builds the learning input for a run without a session from the groups described in a JSON text.
 * Each described group becomes a group with the same identifier, filled with the nodes that the
 * database finds by name. The two word groups take their names from the caller, the others from
 * their own entry in the JSON.
 */
#include "MiniGames/Runner/Learning/RunnerFixedLearningInput.h"

#include "Engine/Core/Json.h"
#include "MiniGames/Runner/Learning/RunnerLearningDataGroups.h"

namespace Brindle::Runner {

namespace {

// Lists the plain names first and then the identifiers of the prioritized nodes. Either list may
// be absent, but the provider object must exist and each prioritized entry must have an "Id", or
// the lookup throws.
std::vector<std::string> ShippedNodesOf(const Json& group) {
    const Json& provider = group.at("GlobalLanguageNodesProvider");
    auto names = provider.value("LanguageNodes", std::vector<std::string>());
    for (const Json& node : provider.value("LanguageNodesPrioritized", std::vector<Json>())) {
        names.push_back(node.at("Id"));
    }
    return names;
}

} // namespace

std::shared_ptr<MiniGameInputLearningInfo> FixedLearningInput(const MiniGameLearningInfoScriptableObject& learningInfo,
                                                              const LanguageNodesDatabaseScriptableObject& nodes,
                                                              const std::vector<std::string>& words) {
    auto input = std::make_shared<MiniGameInputLearningInfo>();
    const Json groups = ParseJson(learningInfo.LearningDataGroupsJsonFile);
    for (const Json& source : groups.at("LearningDataGroups")) {
        auto group = std::make_shared<MiniGameInputLearningDataGroup>();
        group->GroupIdentifier = source.at("Identifier");
        group->ExternalId = source.value("ExternalId", 0);
        // Targets and distractors get the same words, so telling one from the other is left to
        // whoever picks a round's pair.
        const bool holdsWords = group->GroupIdentifier == RunnerLearningDataGroups::TargetItem ||
                                group->GroupIdentifier == RunnerLearningDataGroups::DistractorItem;
        // One side of the conditional is a temporary, so the result is a temporary too, with the
        // given words copied into it. The loop keeps it alive until it ends.
        for (const std::string& name : holdsWords ? words : ShippedNodesOf(source)) {
            if (const LanguageNodeScriptableObject* asset = nodes.Find(name)) {
                group->AddMiniGameInputLearningDataItem({asset->ToEntity()});
            }
        }
        input->AddMiniGameInputLearningDataGroup(std::move(group));
    }
    return input;
}

} // namespace Brindle::Runner
