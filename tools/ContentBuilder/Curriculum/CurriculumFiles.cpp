/*
 * Writes a finished curriculum out as five JSON texts, keyed by content path. One pass over the
 * nodes and one over the games fill the asset lists, the backend documents and the cache seeds
 * side by side, so the same entity goes into each form. A game's groups are first turned into JSON
 * by GroupOf, whose provider and selector depend on whether the group is adaptive, and are then
 * stored inside the learning info as dumped text.
 */
#include "Curriculum/CurriculumFiles.h"

#include "Learning/Content/LearningAssets.h"
#include "Learning/Storage/LearningDocuments.h"
#include "Platform/Security/Crypto.h"

#include <algorithm>

namespace Brindle {
namespace {

constexpr double LearningRate = 0.2;

/// Priorities 1 and 2 are the two predefined runs; the other words follow in the order of their own priority.
int SelectionPriority(const GroupSource& source, const LanguageNodeEntity& node) {
    if (std::ranges::count(source.First, node.ContentIdentifier) > 0) {
        return 1;
    }
    // A word outside both runs with its own priority 1 gets 3, and so comes after them; this order
    // holds only for priorities of at least 1. A word in both runs counts as part of the first.
    return std::ranges::count(source.Second, node.ContentIdentifier) > 0 ? 2 : 2 + node.Priority;
}

// A plain group lists its identifiers in member order. An adaptive one pairs each identifier with
// its priority, under a different key.
Json ProviderOf(const CurriculumGroup& group) {
    Json provider{{"Type", "LanguageNodesArrayProvider"}};
    if (!group.Source.Adaptive) {
        provider["LanguageNodes"] = group.NodeIdentifiers();
        return provider;
    }
    for (const auto& [node] : group.Members->LearningDataItems) {
        provider["LanguageNodesPrioritized"].push_back(
            {{"Id", node->ContentIdentifier}, {"Priority", SelectionPriority(group.Source, *node)}});
    }
    return provider;
}

// Each skill gets the same threshold, the group's Level. A group without adaptive settings uses
// the selector that has no parameters.
Json SelectorOf(const std::optional<AdaptiveSource>& adaptive) {
    if (!adaptive) {
        return {{"Type", "AsIsLanguageNodesSelector"}};
    }
    Json thresholds = Json::array();
    for (const KnowledgeLevelEntity::FlagsType skill : adaptive->Skills) {
        thresholds.push_back(
            {{"KnowledgeLevelFlagsType", static_cast<int>(skill)}, {"KnowledgeLevel", adaptive->Level}});
    }
    return {{"Type", adaptive->SizeRestricted ? "SizeRestrictedLanguageNodesSelector" : "SimpleLanguageNodesSelector"},
            {"KnowledgeLevelThresholdSet", thresholds},
            {"TotalDistinctTargetObjectsPerRun", adaptive->Total()},
            {"MinAcquisitionNodesPerRun", adaptive->Acquisition},
            {"MaxRetentionNodesPerRun", adaptive->Retention}};
}

// The presence of Adaptive settles the learning type, the provider and the selector together, and
// these must agree. Knowledge rises and falls by the same coefficient.
Json GroupOf(const CurriculumGroup& group) {
    return {{"Identifier", group.Identifier()},
            {"ExternalId", group.Members->ExternalId},
            {"ExternalDescription", ""},
            {"LearningType", group.Source.Adaptive ? LearningType::Explicit : LearningType::Implicit},
            {"GlobalLanguageNodesProvider", ProviderOf(group)},
            {"LanguageNodesSelector", SelectorOf(group.Source.Adaptive)},
            {"InitialImpressionsStatisticProvider", {{"Type", "SimpleInitialImpressionsStatisticProvider"}}},
            {"KnowledgeLevelProcessor",
             {{"Type", "SimpleKnowledgeLevelProcessor"},
              {"IncreasingCoefficient", LearningRate},
              {"DecreasingCoefficient", LearningRate}}}};
}

MiniGameLearningInfoEntity LearningInfoOf(const CurriculumGame& game) {
    Json groups = Json::array();
    std::ranges::transform(game.Groups, std::back_inserter(groups), GroupOf);
    MiniGameLearningInfoEntity info{.MiniGameIdentifier = game.Identifier,
                                    .MinVersion = LanguageNodeAppVersionRange::FirstVersion,
                                    .IsMicroGame = game.IsMicroGame};
    // The groups are handed over as text, and an error raised there is given the game's name.
    AtEntry(game.Identifier, [&] { info.SetLearningDataGroups(DumpJson({{"LearningDataGroups", groups}})); });
    return info;
}

LanguageNodeScriptableObject AssetOf(const LanguageNodeEntity& node) {
    return {node.ContentIdentifier, node.Id, node.NodeType,
            DumpJson({{"LanguageContent", node.CommonRepresentation().ToJson()}}), *node.AppVersionRange.Min};
}

} // namespace

std::map<std::string, std::string> CurriculumFiles(const Curriculum& curriculum) {
    // Both sections exist from the start, so a curriculum without games still yields an empty
    // object for them.
    Json documents{{"LanguageNodes", Json::object()}, {"MiniGames", Json::object()}};

    Json nodeAssets = Json::array();
    Json nodeCache = Json::array();
    for (const CurriculumNode& entry : curriculum.Nodes()) {
        const LanguageNodeEntity& node = *entry.Node;
        nodeAssets.push_back(AssetOf(node));
        // The cache holds pairs of identifier and node. The backend documents are keyed by number
        // instead, so node 42 is stored under "42" and the Id is erased from its body.
        nodeCache.push_back(Json::array({node.ContentIdentifier, node}));
        (documents["LanguageNodes"][std::to_string(node.Id)] = node).erase("Id");
    }

    Json infoAssets = Json::array();
    Json infoCache = Json::array();
    for (const CurriculumGame& game : curriculum.Games()) {
        // All three outputs below take this one info, which keeps assets, cache and backend in
        // step.
        const MiniGameLearningInfoEntity info = LearningInfoOf(game);
        infoAssets.push_back(MiniGameLearningInfoScriptableObject{game.Identifier, info.LearningDataGroupsJson});
        infoCache.push_back(Json::array({game.Identifier, info}));
        documents["MiniGames"][game.Identifier] = info;
    }

    using namespace LearningContentPaths;
    // The assets and documents are plain JSON, while the two cache seeds are Base64 of theirs.
    return {{Nodes, DumpJson(nodeAssets)},
            {LearningInfos, DumpJson(infoAssets)},
            {BackendDocuments, DumpJson(documents)},
            {NodesCacheSeed, Crypto::ToBase64(DumpJson(nodeCache))},
            {LearningInfosCacheSeed, Crypto::ToBase64(DumpJson(infoCache))}};
}

} // namespace Brindle
