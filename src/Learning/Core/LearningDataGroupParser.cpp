/*
 * Turns the JSON text of a game's learning groups into group objects with ready strategies.
 * `ParseLearningDataGroups` walks the array and calls `CreateGroup` for each entry, which calls
 * one factory per strategy; a factory checks the `Type` and then reads the settings, if there are
 * any. The small helpers throw on a missing key or a wrong value, and the entry point adds the
 * place to the message. Node ids are not looked up here, so an id that the content lacks still
 * parses.
 */
#include "Learning/Core/LearningDataGroupParser.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Core/KnowledgeStrategies.h"
#include "Learning/Selection/LanguageNodesArrayProvider.h"
#include "Learning/Selection/LanguageNodesSelectors.h"

#include <unordered_set>

namespace Brindle::LearningDataGroupParser {
namespace {

constexpr float DefaultThresholdLevel = 0.6f;

std::string TextAt(const Json& json, const char* key) {
    return TextOfJson(json.at(key));
}

/// Takes a JSON number or the same written as a string.
template <typename Number>
Number NumberAt(const Json& json, const char* key) {
    const std::string text = TextAt(json, key);
    if (const std::optional<Number> number = ParseNumber<Number>(text)) {
        return *number;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no valid number for {}", text, key));
}

// The result refers into `json`, so the document must stay alive while it is used.
const Json& ArrayAt(const Json& json, const char* key) {
    if (!json.at(key).is_array()) {
        throw std::invalid_argument(fmt::format("{} must be an array", key));
    }
    return json.at(key);
}

void RequireType(const Json& json, std::string_view accepted) {
    if (TextAt(json, "Type") != accepted) {
        throw std::invalid_argument(fmt::format("unknown strategy \"{}\"", TextAt(json, "Type")));
    }
}

// On a repeated id the first entry wins and keeps its priority: the ids a, b, a give two nodes.
// This mistake is logged and not thrown, yet the repeated entry must still have a valid priority,
// as both fields are read before the check.
std::vector<ParsedLanguageNode> ParseLanguageNodesPrioritized(const Json& array) {
    std::vector<ParsedLanguageNode> nodes;
    std::unordered_set<std::string> seen;
    for (const Json& json : array) {
        ParsedLanguageNode node{TextAt(json, "Id"), NumberAt<int>(json, "Priority")};
        if (seen.insert(node.Id).second) {
            nodes.push_back(std::move(node));
        } else {
            CDebug::LogError("Node with content id " + node.Id + " already parsed, second instance will be skipped");
        }
    }
    return nodes;
}

// The place in the list is the priority, counted from 1, so the third id gets 3.
std::vector<ParsedLanguageNode> ParseLanguageNodes(const Json& array) {
    std::vector<ParsedLanguageNode> nodes;
    for (const Json& id : array) {
        nodes.push_back({TextOfJson(id), static_cast<int>(nodes.size()) + 1});
    }
    return nodes;
}

std::shared_ptr<IGlobalLanguageNodesProvider> CreateProvider(const Json& json) {
    RequireType(json, "LanguageNodesArrayProvider");
    std::vector<ParsedLanguageNode> nodes;
    // The prioritized list wins when both are present, and with neither the provider gets no
    // nodes.
    if (json.contains("LanguageNodesPrioritized")) {
        nodes = ParseLanguageNodesPrioritized(ArrayAt(json, "LanguageNodesPrioritized"));
    } else if (json.contains("LanguageNodes")) {
        nodes = ParseLanguageNodes(ArrayAt(json, "LanguageNodes"));
    }
    return std::make_shared<LanguageNodesArrayProvider>(std::move(nodes));
}

// An entry without a level gets 0.6. Two entries for one skill are refused, even with equal
// levels, because `emplace` alone would silently keep the first.
KnowledgeLevelThreshold CreateThreshold(const Json& entries) {
    std::map<KnowledgeLevelEntity::FlagsType, float> levels;
    for (const Json& entry : entries) {
        const int skill = NumberAt<int>(entry, "KnowledgeLevelFlagsType");
        const float level =
            entry.contains("KnowledgeLevel") ? NumberAt<float>(entry, "KnowledgeLevel") : DefaultThresholdLevel;
        if (!levels.emplace(static_cast<KnowledgeLevelEntity::FlagsType>(skill), level).second) {
            throw std::invalid_argument(fmt::format("skill {} has two thresholds", skill));
        }
    }
    KnowledgeLevelThreshold threshold;
    threshold.InitWithDictionary(levels);
    return threshold;
}

// Serves both selectors that share these settings. Each of the four keys must be present.
std::shared_ptr<ILanguageNodesSelector> Configure(std::shared_ptr<SimpleLanguageNodesSelector> selector,
                                                  const Json& json) {
    selector->KnowledgeLevelThreshold = CreateThreshold(ArrayAt(json, "KnowledgeLevelThresholdSet"));
    selector->TotalDistinctTargetObjectsPerRun = NumberAt<int>(json, "TotalDistinctTargetObjectsPerRun");
    selector->MinAcquisitionNodesPerRun = NumberAt<int>(json, "MinAcquisitionNodesPerRun");
    selector->MaxRetentionNodesPerRun = NumberAt<int>(json, "MaxRetentionNodesPerRun");
    return selector;
}

std::shared_ptr<ILanguageNodesSelector> CreateSelector(const Json& json) {
    const std::string type = TextAt(json, "Type");
    if (type == "SimpleLanguageNodesSelector") {
        return Configure(std::make_shared<SimpleLanguageNodesSelector>(), json);
    }
    if (type == "SizeRestrictedLanguageNodesSelector") {
        return Configure(std::make_shared<SizeRestrictedLanguageNodesSelector>(), json);
    }
    RequireType(json, "AsIsLanguageNodesSelector");
    return std::make_shared<AsIsLanguageNodesSelector>();
}

std::shared_ptr<IImpressionsStatisticProvider> CreateStatisticProvider(const Json& json) {
    RequireType(json, "SimpleInitialImpressionsStatisticProvider");
    return std::make_shared<SimpleInitialImpressionsStatisticProvider>();
}

// Both coefficients must be given, so the class defaults do not apply here. With 0.2 for each, a
// level of 0.5 rises to 0.6 or falls to 0.4.
std::shared_ptr<IKnowledgeLevelProcessor> CreateProcessor(const Json& json) {
    RequireType(json, "SimpleKnowledgeLevelProcessor");
    auto processor = std::make_shared<SimpleKnowledgeLevelProcessor>();
    processor->IncreasingCoefficient = NumberAt<float>(json, "IncreasingCoefficient");
    processor->DecreasingCoefficient = NumberAt<float>(json, "DecreasingCoefficient");
    return processor;
}

LearningType GetLearningTypeFromString(const std::string& name) {
    if (const std::optional<LearningType> type = ParseEnum<LearningType>(name)) {
        return *type;
    }
    throw std::invalid_argument(fmt::format("unknown learning type \"{}\"", name));
}

MiniGameLearningDataGroup CreateGroup(const Json& json) {
    // The values fill the fields by position, so their order must match
    // `MiniGameLearningDataGroup`. They are evaluated from left to right, so of several mistakes
    // the first in this order is reported.
    return {TextAt(json, "Identifier"),
            NumberAt<int>(json, "ExternalId"),
            TextAt(json, "ExternalDescription"),
            GetLearningTypeFromString(TextAt(json, "LearningType")),
            CreateProvider(json.at("GlobalLanguageNodesProvider")),
            CreateSelector(json.at("LanguageNodesSelector")),
            CreateStatisticProvider(json.at("InitialImpressionsStatisticProvider")),
            CreateProcessor(json.at("KnowledgeLevelProcessor"))};
}

} // namespace

std::vector<MiniGameLearningDataGroup> ParseLearningDataGroups(std::string_view learningDataGroupsInfoJson) {
    std::string place = "learning data groups";
    try {
        std::vector<MiniGameLearningDataGroup> groups;
        const Json document = ParseJson(learningDataGroupsInfoJson);
        for (const Json& group : ArrayAt(document, "LearningDataGroups")) {
            // Set before the group is built, so a failure in the second one reads "Invalid
            // learning data group 2: ...". Until the first group is reached, the message speaks of
            // the groups as a whole.
            place = fmt::format("learning data group {}", groups.size() + 1);
            groups.push_back(CreateGroup(group));
        }
        return groups;
    } catch (const std::exception& error) {
        // Syntax, lookup and number errors all leave as one exception type. The groups built so
        // far are dropped with the local vector.
        throw std::invalid_argument(fmt::format("Invalid {}: {}", place, error.what()));
    }
}

} // namespace Brindle::LearningDataGroupParser
