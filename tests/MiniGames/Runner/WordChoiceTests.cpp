/*
 * Checks how a session picks the word to ask, the distraction beside it and the tutorial word. The
 * choices are static functions over a list of items, so each test only builds that list. Where a
 * draw may be involved, the call is repeated with twenty seeds, so that a rule which merely holds
 * by luck is likely to fail.
 */
#include "Engine/Core/Random.h"
#include "MiniGames/Runner/Play/RunnerGameSession.h"

#include <gtest/gtest.h>

namespace Brindle::Runner {
namespace {

/// Each word as its pair of copies, with the paired practices given per copy.
std::vector<SessionItemPtr> Pairs(std::vector<std::pair<std::string, std::pair<int, int>>> words) {
    // The copies of word n land at 2n and 2n + 1, and the tests rely on it: items[2] is the first
    // copy of the second word.
    std::vector<SessionItemPtr> items;
    for (const auto& [word, practices] : words) {
        auto first = std::make_shared<RaceThroughGameSessionItem>(
            RaceThroughLearningDataItem{.ContentIdentifier = word, .TextFormat = word, .PairedPracticesCount = 1});
        SessionItemPtr second = first->Clone();
        // The counts are set after cloning because the clone takes over the count of its original.
        // From here on each copy has its own.
        first->PairedPracticesCount = practices.first;
        second->PairedPracticesCount = practices.second;
        items.push_back(first);
        items.push_back(second);
    }
    return items;
}

TEST(RunnerWordChoiceTest, OfThreeLeftTheWordWithBothCopiesIsAskedByItsFirstCopy) {
    // apple has one copy left, ball both: ball's first copy, whatever the draw.
    const auto items = Pairs({{"apple", {0, 1}}, {"ball", {1, 1}}, {"car", {0, 0}}});
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        EXPECT_EQ(RunnerGameSession::ChooseTarget(items, {}), items[2]);
    }
}

TEST(RunnerWordChoiceTest, TheJustAskedWordIsExcludedWithBothCopiesUnlessNothingElseIsLeft) {
    const auto items = Pairs({{"apple", {1, 1}}, {"ball", {1, 0}}});
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        // Only apple's second copy is passed as excluded, yet its first copy must not be drawn
        // either, so the exclusion goes by word and not by item.
        EXPECT_EQ(RunnerGameSession::ChooseTarget(items, {items[1]})->ContentIdentifier(), "ball");
    }
    // Only the excluded word still has practices: it is asked again.
    const auto onlyApple = Pairs({{"apple", {1, 0}}, {"ball", {0, 0}}});
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        EXPECT_EQ(RunnerGameSession::ChooseTarget(onlyApple, {onlyApple[0]}), onlyApple[0]);
    }
    // With no practices left at all there is no target, and the result is null.
    EXPECT_EQ(RunnerGameSession::ChooseTarget(Pairs({{"apple", {0, 0}}}), {}), nullptr);
}

TEST(RunnerWordChoiceTest, TheDistractionIsAnotherWordEvenOneWithoutPractices) {
    const auto items = Pairs({{"apple", {1, 1}}, {"ball", {0, 0}}});
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        // Ball has nothing left to practise but may still serve as the wrong choice. Only a list
        // without any other word gives null.
        EXPECT_EQ(RunnerGameSession::ChooseDistraction(items, items[0])->ContentIdentifier(), "ball");
    }
    const auto single = Pairs({{"apple", {1, 1}}});
    EXPECT_EQ(RunnerGameSession::ChooseDistraction(single, single[0]), nullptr);
}

TEST(RunnerWordChoiceTest, TheTutorialTakesWordsByPriorityAndExcludesTheVeryItem) {
    std::vector<SessionItemPtr> items;
    for (const auto& [word, priority] :
         std::vector<std::pair<std::string, int>>{{"cake", 2}, {"apple", 1}, {"ball", 1}}) {
        items.push_back(std::make_shared<RaceThroughGameSessionItem>(RaceThroughLearningDataItem{
            .ContentIdentifier = word, .TextFormat = word, .TutorialPracticesCount = 1, .Priority = priority}));
        // A clone starts without tutorial practices, so apple's second copy is no candidate once
        // the first is excluded, and ball comes next.
        items.push_back(items.back()->Clone());
    }
    // The lower number goes first: cake has 2 and loses to both others, although it heads the
    // list.
    const SessionItemPtr first = RunnerGameSession::ChooseTutorialWord(items, {});
    EXPECT_EQ(first->ContentIdentifier(), "apple") << "equal priorities keep their order";
    EXPECT_EQ(RunnerGameSession::ChooseTutorialWord(items, {first})->ContentIdentifier(), "ball");
}

} // namespace
} // namespace Brindle::Runner
