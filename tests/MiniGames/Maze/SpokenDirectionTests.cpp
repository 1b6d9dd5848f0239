/*
 * Checks how recognised speech is turned into a direction. MatchSpokenDirection compares the
 * results with the word of each direction, drops those below a threshold, and accepts a way if no
 * other comes too close in confidence.
 */
#include "MiniGames/Maze/Play/SpokenDirection.h"

#include <gtest/gtest.h>

namespace Brindle::Maze {
namespace {

using enum MazeTileDirection;
using enum SpokenDirectionOutcome;

// "Fish" has a capital on purpose: the results below say "fish" and still have to match.
const std::map<MazeTileDirection, std::string> Words{{North, "cat"}, {West, "dog"}, {East, "Fish"}};

TEST(SpokenDirectionTest, TakesTheConfidentWordAndRefusesWeakOrCloseOnes) {
    struct Case {
        const char* What;
        std::vector<SpeechRecognitionResult> Results;
        SpokenDirectionOutcome Outcome;
        MazeTileDirection Direction = North;
    };
    const std::vector<Case> cases{
        {"nothing heard", {}, NothingMatched},
        {"just below the threshold", {{"cat", 0.69f}}, NothingMatched},
        {"at the threshold, in another case", {{"CAT", 0.7f}}, Accepted, North},
        {"a word of no direction", {{"bird", 1}}, NothingMatched},
        {"two ways 0.2 apart", {{"cat", 0.9f}, {"dog", 0.7f}}, SimilarConfidence},
        {"two ways 0.3 apart", {{"dog", 0.6f}, {"cat", 0.9f}}, Accepted, North},
        {"the same way twice keeps the first", {{"fish", 0.8f}, {"fish", 0.95f}}, Accepted, East},
        {"a weak rival is ignored", {{"dog", 0.9f}, {"cat", 0.5f}}, Accepted, West},
    };
    for (const Case& test : cases) {
        // 0.7 is the least confidence, and 0.7 itself passes. 0.25 is the lead needed over another
        // way: 0.9 against 0.7 leads by 0.2 and is refused.
        const SpokenDirection spoken = MatchSpokenDirection(test.Results, Words, 0.7f, 0.25f);
        EXPECT_EQ(spoken.Outcome, test.Outcome) << test.What;
        // The direction is compared for accepted results alone, so the refused cases leave it at
        // its default.
        if (test.Outcome == Accepted) {
            EXPECT_EQ(spoken.Direction, test.Direction) << test.What;
        }
    }
}

TEST(SpokenDirectionTest, TwoWaysWithTheSameWordAlwaysTie) {
    const std::map<MazeTileDirection, std::string> twins{{North, "cat"}, {South, "cat"}};
    // One result matches both ways with equal confidence, a lead of 0, so neither is chosen.
    EXPECT_EQ(MatchSpokenDirection({{"cat", 1}}, twins, 0.5f, 0.25f).Outcome, SimilarConfidence);
}

TEST(SpokenDirectionTest, ReportsTheWordAsHeardInLowerCase) {
    const SpokenDirection spoken = MatchSpokenDirection({{"Fish", 0.8f}}, Words, 0.7f, 0.25f);
    EXPECT_EQ(spoken.Text, "fish");
    EXPECT_FLOAT_EQ(spoken.Confidence, 0.8f);
}

} // namespace
} // namespace Brindle::Maze
