/*
 * Gives the learning tests a fixture that runs the real learning services over data in memory, and
 * helpers that write the JSON of a game's groups. A test adjusts the result of GroupJson, wraps it
 * with GroupsText and hands it to Data or to the parser.
 */
#pragma once

#include "Engine/Core/Json.h"
#include "Foundation/FoundationInstaller.h"
#include "Learning/Development/InMemoryLearningData.h"
#include "Learning/LearningInstaller.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "Support/EngineTest.h"

namespace Brindle {

using Words = std::vector<std::string>;

// Keeps order and duplicates, so tests can compare exact sequences.
inline Words IdentifiersOf(const LanguageNodeList& nodes) {
    Words words;
    for (const LanguageNodePtr& node : nodes) {
        words.push_back(node->ContentIdentifier);
    }
    return words;
}

/// A valid group called "Words" that selects by speaking, for a test to adjust.
inline Json GroupJson(const Words& words, int total = 3, int acquisition = 1, int retention = 2) {
    // The threshold names no level, so the parser's 0.6 applies. With both coefficients at 0.2, a
    // success lifts a skill from 0.2 to 0.36 and a failure lowers it to 0.16.
    return {
        {"Identifier", "Words"},
        {"ExternalId", 9},
        {"ExternalDescription", ""},
        {"LearningType", "Explicit"},
        {"GlobalLanguageNodesProvider", {{"Type", "LanguageNodesArrayProvider"}, {"LanguageNodes", words}}},
        {"LanguageNodesSelector",
         {{"Type", "SimpleLanguageNodesSelector"},
          {"KnowledgeLevelThresholdSet", ParseJson(R"([{"KnowledgeLevelFlagsType": 2}])")},
          {"TotalDistinctTargetObjectsPerRun", total},
          {"MinAcquisitionNodesPerRun", acquisition},
          {"MaxRetentionNodesPerRun", retention}}},
        {"InitialImpressionsStatisticProvider", {{"Type", "SimpleInitialImpressionsStatisticProvider"}}},
        {"KnowledgeLevelProcessor",
         {{"Type", "SimpleKnowledgeLevelProcessor"}, {"IncreasingCoefficient", 0.2}, {"DecreasingCoefficient", 0.2}}}};
}

inline std::string GroupsText(const std::vector<Json>& groups) {
    return DumpJson({{"LearningDataGroups", groups}});
}

/// The app's learning composition over data in memory.
class LearningTest : public EngineTest {
protected:
    // Data is initialised before this body runs, so the in-memory data is installed before Build
    // completes the services.
    LearningTest() {
        InstallFoundation(Services());
        InstallLearning(Services());
        Services().Build();
    }

    LearningAdaptivityScript& Script() { return Services().Resolve<LearningAdaptivityScript>(); }
    LearningAdaptivity& Core() { return Script().LearningAdaptivity(); }
    // A reference into the stored state, so assigning to a skill sets what the next selection
    // reads.
    KnowledgeLevelEntity& Levels(const std::string& word) { return Data.StateOf(word)->KnowledgeLevels; }

    InMemoryLearningData& Data = InMemoryLearningData::InstallIn(Services());
};

} // namespace Brindle
