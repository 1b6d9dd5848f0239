/*
 * Checks which words a selector picks for a run, and in what order. Configure sets the selector's
 * limits and the candidates, Select runs it once, and PossibleSelections repeats it to collect the
 * outcomes of random choices. Words below 0.6 in Speaking count as new and fill acquisition
 * places; the others are known and fill retention places. A lower priority number is more urgent.
 */
#include "Engine/Core/Random.h"
#include "Learning/LearningTest.h"
#include "Learning/Selection/LanguageNodesSelectors.h"

namespace Brindle {
namespace {

using namespace testing;

struct Candidate {
    std::string Word;
    int Priority;
    // Below the threshold of 0.6, so a candidate is new unless a test says otherwise.
    float Speaking = 0.2f;
};

class Selection : public LearningTest {
protected:
    void Configure(int total, int acquisition, int retention, const std::vector<Candidate>& candidates) {
        Selector->KnowledgeLevelThreshold.InitWithDictionary({{KnowledgeLevelEntity::FlagsType::Speaking, 0.6f}});
        Selector->TotalDistinctTargetObjectsPerRun = total;
        Selector->MinAcquisitionNodesPerRun = acquisition;
        Selector->MaxRetentionNodesPerRun = retention;
        Nodes.clear();
        for (const Candidate& candidate : candidates) {
            Nodes.emplace_back(Data.AddWord(candidate.Word))->SelectionPriority = candidate.Priority;
            // Levels are kept by word, not by node, so two candidates with the same word share one
            // level.
            Levels(candidate.Word).Speaking = candidate.Speaking;
        }
    }

    /// Requested nodes are new objects, as after a refresh of the cache.
    Words Select(const Words& requested = {}) {
        LanguageNodeList mustInclude;
        for (const std::string& word : requested) {
            mustInclude.push_back(Data.AddWord(word));
        }
        return IdentifiersOf(Await(Selector->Select({Core(), Nodes, mustInclude})));
    }

    std::set<Words> PossibleSelections(const Words& requested = {}) {
        std::set<Words> selections;
        // The sets hold ordered lists, so a different order is a different outcome. With six
        // equally likely outcomes, the chance that 100 draws miss one is below one in a million.
        for (int draw = 0; draw < 100; ++draw) {
            selections.insert(Select(requested));
        }
        return selections;
    }

    std::unique_ptr<SimpleLanguageNodesSelector> Selector = std::make_unique<SimpleLanguageNodesSelector>();
    LanguageNodeList Nodes;
};

TEST_F(Selection, MixesTheMostUrgentNewWordWithKnownOnesWeakestFirst) {
    Configure(3, 1, 2, {{"V", 1, 0.2f}, {"W", 2, 0.7f}, {"X", 3, 0.9f}, {"Y", 4, 0.3f}, {"Z", 5, 0.65f}});
    // V beats Y for the single new place by priority. Two of the three known words are drawn at
    // random and then put weakest first: Z 0.65, W 0.7, X 0.9.
    EXPECT_EQ(PossibleSelections(), (std::set<Words>{{"V", "Z", "W"}, {"V", "Z", "X"}, {"V", "W", "X"}}));
    EXPECT_TRUE(HasLogged("Requested: 3(1|2)\t Selected: 3(1|2)"));
    EXPECT_FALSE(HasLogged(LogLevel::Warning, ""));
}

TEST_F(Selection, PrefersNearlyLearntWordsAmongEqualPrioritiesAndMayExceedTheTotal) {
    Configure(2, 3, 1, {{"V", 2, 0.1f}, {"W", 2, 0.5f}, {"X", 1, 0.0f}, {"Y", 2, 0.3f}, {"Z", 1, 0.6f}});
    // X goes first by priority; W at 0.5 and Y at 0.3 then beat V at 0.1. The minimum of three new
    // words outweighs the total of two and leaves no place for Z, which at exactly 0.6 already
    // counts as known.
    EXPECT_THAT(Select(), ElementsAre("X", "W", "Y"));
}

TEST_F(Selection, FillsAShortfallAtRandom) {
    Configure(3, 2, 1, {{"V", 1, 0.2f}, {"W", 2, 0.9f}, {"X", 3, 0.8f}});
    // Only V is new although two are wanted, and one known word is allowed. That makes two, and
    // the remaining known word fills the third place.
    EXPECT_EQ(PossibleSelections(), (std::set<Words>{{"V", "W", "X"}, {"V", "X", "W"}}));
    EXPECT_TRUE(HasLogged("Selected: 2(1|1)"));
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "Selecting 1 more nodes"));
}

TEST_F(Selection, DrawsAtRandomWhileKnowledgeIsEqualAndNeverRepeatsANode) {
    Configure(2, 1, 1, {{"V", 1}, {"W", 2}, {"X", 3}, {"V", 4}});
    // Three different words give 3 * 2 = 6 ordered pairs; a pair of V with V would make seven.
    EXPECT_EQ(PossibleSelections().size(), 6u);
    EXPECT_EQ(PossibleSelections({"W"}), (std::set<Words>{{"W", "V"}, {"W", "X"}}));

    Configure(2, 1, 1, {{"V", 1}});
    EXPECT_THAT(Select(), ElementsAre("V"));
    // The requested V is another object with the same identifier, and must not appear beside the
    // candidate V.
    EXPECT_THAT(Select({"V"}), ElementsAre("V"));
}

TEST_F(Selection, ARequestedNodeTakesARetentionPlace) {
    Configure(3, 1, 2, {{"V", 1, 0.2f}, {"W", 2, 0.7f}, {"X", 3, 0.9f}, {"Y", 4, 0.3f}});
    // Y is itself a new word, yet V keeps the acquisition place and only one known word still
    // fits.
    EXPECT_EQ(PossibleSelections({"Y"}), (std::set<Words>{{"Y", "V", "W"}, {"Y", "V", "X"}}));
}

TEST_F(Selection, PredefinedRunsGoByPriorityAlone) {
    Configure(2, 1, 1, {{"W", 1, 0.9f}, {"X", 2}, {"Y", 1}, {"Z", 3}});
    Selector->NumberOfPredefinedRuns = 2;
    EXPECT_THAT(Select(), ElementsAre("Y", "W"));
    // W is in the predefined run already, so the request changes nothing; Z in the next case goes
    // first and pushes W out.
    EXPECT_THAT(Select({"W"}), ElementsAre("Y", "W"));
    EXPECT_THAT(Select({"Z"}), ElementsAre("Z", "Y"));
    Selector->CurrentNumberOfRun = 1;
    EXPECT_THAT(Select(), ElementsAre("W", "X"));
    // Two predefined runs, 0 and 1, are over. The usual selection takes Y as the new word and W as
    // the known one, and logs its request.
    Selector->CurrentNumberOfRun = 2;
    EXPECT_THAT(Select(), ElementsAre("Y", "W"));
    EXPECT_TRUE(HasLogged("Requested: 2(1|1)"));
}

TEST_F(Selection, TwoLargeIngredientsNeverShareASession) {
    struct Melons : IIngredientSizes {
        bool IsLarge(const std::string& word) const override { return word.ends_with("melon"); }
    };
    // Must come before Configure, which writes the limits into the current selector.
    Selector = std::make_unique<SizeRestrictedLanguageNodesSelector>();
    auto sizes = std::make_shared<Melons>();
    Core().SetIngredientSizes(sizes);
    Configure(2, 1, 1, {{"melon", 1}, {"watermelon", 2}, {"apple", 3}});
    EXPECT_THAT(PossibleSelections(), Each(AllOf(SizeIs(2), Contains("apple"))));

    // This was the owning pointer: once it is gone the sizes are too, and both melons may meet
    // again.
    sizes.reset();
    EXPECT_THAT(PossibleSelections(), Contains(Words{"melon", "watermelon"}));
}

TEST_F(Selection, CopesWithLevelsThatCannotBeOrdered) {
    Configure(10, 5, 5, {});
    // With two flagged skills, 0.3/0.7 and 0.5/0.5 are neither less nor more than each other. That
    // is no valid order for a standard sort, and many random levels would expose a selector that
    // relied on one.
    Selector->KnowledgeLevelThreshold.KnowledgeLevelFlags.Listening = true;
    Selector->KnowledgeLevelThreshold.KnowledgeLevel.Listening = 0.6f;
    for (int index = 0; index < 300; ++index) {
        const std::string word = std::to_string(index);
        // Each priority is shared by 100 words, so ties have to be settled by level.
        Nodes.emplace_back(Data.AddWord(word))->SelectionPriority = index % 3;
        Levels(word).Speaking = Random::Value();
        Levels(word).Listening = Random::Value();
    }
    const Words words = Select();
    EXPECT_EQ(std::set(words.begin(), words.end()).size(), 10u);
}

} // namespace
} // namespace Brindle
