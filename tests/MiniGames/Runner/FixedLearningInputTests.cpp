/*
 * Checks that the runner's fixed learning input can be built from the shipped assets. The game's
 * info is looked up by identifier and passed on with the language nodes and three words; each
 * group is then fetched by its identifier and compared through Words.
 */
#include "Learning/Content/LearningAssets.h"
#include "MiniGames/Runner/Learning/RunnerFixedLearningInput.h"
#include "MiniGames/Runner/Learning/RunnerLearningDataGroups.h"

#include <gtest/gtest.h>

#include <map>

namespace Brindle::Runner {
namespace {

// Keeps the stored order, so the comparisons also catch swapped or repeated items. Each item must
// have a node, as its identifier is read through the pointer.
std::vector<std::string> Words(const InputGroupPtr& group) {
    std::vector<std::string> words;
    for (const MiniGameInputLearningDataItem& item : group->LearningDataItems) {
        words.push_back(item.LanguageNode->ContentIdentifier);
    }
    return words;
}

TEST(RunnerFixedLearningInputTest, ShippedGroupsGiveEveryPromptItsNodesAndTheWordsTheirGroups) {
    const MiniGamesDatabaseScriptableObject games = LoadLearningInfoAssets();
    const MiniGameLearningInfoScriptableObject* runner = games.GetMiniGameLearningInfoByIdentifier("runner");
    // Asserted and not just expected, because the pointer is dereferenced right after.
    ASSERT_NE(runner, nullptr);
    // A word the node store lacks is left out rather than given a null node.
    const auto input = FixedLearningInput(*runner, LoadLanguageNodeAssets(), {"apple", "no_such_word", "ball"});

    using namespace RunnerLearningDataGroups;
    // Targets and distractors come from the same list, so both groups hold apple and ball.
    for (const char* identifier : {TargetItem, DistractorItem}) {
        const InputGroupPtr group = input->GetLearningDataGroupByIdentifier(identifier);
        ASSERT_NE(group, nullptr) << identifier;
        EXPECT_EQ(Words(group), (std::vector<std::string>{"apple", "ball"})) << identifier;
    }
    // Pointer keys are ordered by address and not by text, which is enough as the map is only
    // iterated.
    const std::map<const char*, std::vector<std::string>> phrases{
        {PromptTemplate, {RunnerLanguageNodes::IWantA}},
        {NegativeFeedbackPart1, {RunnerLanguageNodes::ThatsA}},
        {NegativeFeedbackPart2, {RunnerLanguageNodes::IWantedA}},
        {HazardWarning, {RunnerLanguageNodes::WatchOut, RunnerLanguageNodes::BeCareful}}};
    for (const auto& [identifier, nodes] : phrases) {
        const InputGroupPtr group = input->GetLearningDataGroupByIdentifier(identifier);
        ASSERT_NE(group, nullptr) << identifier;
        EXPECT_EQ(Words(group), nodes) << identifier;
        EXPECT_NE(group->ExternalId, 0) << identifier;
    }
    const InputGroupPtr praise = input->GetLearningDataGroupByIdentifier(PositiveFeedback);
    ASSERT_NE(praise, nullptr);
    // Only required to hold something, so the praise phrases can change without breaking this
    // test.
    EXPECT_FALSE(praise->LearningDataItems.empty());
}

} // namespace
} // namespace Brindle::Runner
