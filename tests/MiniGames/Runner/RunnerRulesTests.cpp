/*
 * Checks the runner's rules without an engine or a scene: rewards for the run time, the steps of
 * learning help, the tutorial's share of practices, the cloning of session items, the stored run
 * data and the filling of text templates. Each test builds plain values, calls the rule and
 * compares the result, so the expected numbers here serve as the specification. The tests share no
 * state and can run in any order.
 */
#include "MiniGames/Runner/Learning/RaceThroughLearningData.h"
#include "MiniGames/Runner/Play/RaceThroughGameSessionItem.h"
#include "MiniGames/Runner/Play/RunnerGameSession.h"
#include "MiniGames/Runner/Play/RunnerGameSessionData.h"
#include "MiniGames/Runner/Rewards/RunnerRewards.h"

#include <gtest/gtest.h>

namespace Brindle::Runner {
namespace {

// Up to 60 s a run earns all 10 coins, and from there the expected values follow a line down to 0
// at 90 s, cut to whole coins. At 70 s that is 20 / 30 * 10 = 6.67, so 6. At 88 s the line gives
// 0.67, yet one coin is still paid; only from 90 s on is there none. Stars never fall below one,
// even after 90 s.
TEST(RunnerRewardsTest, PaysForSpeedInSinglePrecision) {
    const RunnerRewards rewards;
    struct Case {
        float Time;
        int Coins;
        int Stars;
    };
    // 66, 75 and 84 s are where a double-precision sum pays one coin too few.
    for (const Case& sample :
         {Case{0, 10, 3}, Case{60, 10, 3}, Case{61, 9, 2}, Case{66, 8, 2}, Case{70, 6, 2}, Case{75, 5, 2},
          Case{78, 4, 1}, Case{84, 2, 1}, Case{88, 1, 1}, Case{89.9f, 1, 1}, Case{90, 0, 1}, Case{95, 0, 1}}) {
        EXPECT_EQ(rewards.CalculateCoinsCountForSessionTime(sample.Time), sample.Coins) << sample.Time;
        EXPECT_EQ(rewards.CalculateStarsForSessionTime(sample.Time), sample.Stars) << sample.Time;
    }
}

// The bands end at 60, 75 and 90 s, and the ring shows the share of the current band that is left:
// at 82.5 s it is (90 - 82.5) / 15 = 0.5. An end belongs to the band it closes, so 60 s gives 0
// and 60.01 s starts again close to 1. Past the last band the ring stays at 0 and no match is
// found.
TEST(RunnerRewardsTest, TheRingEmptiesWithinEachStarBand) {
    const RunnerRewards rewards;
    EXPECT_FLOAT_EQ(rewards.CalculateCurrentProgressForSessionTime(0), 1);
    EXPECT_FLOAT_EQ(rewards.CalculateCurrentProgressForSessionTime(30), 0.5f);
    EXPECT_FLOAT_EQ(rewards.CalculateCurrentProgressForSessionTime(60), 0);
    EXPECT_NEAR(rewards.CalculateCurrentProgressForSessionTime(60.01f), 1, 0.01f);
    EXPECT_FLOAT_EQ(rewards.CalculateCurrentProgressForSessionTime(82.5f), 0.5f);
    EXPECT_FLOAT_EQ(rewards.CalculateCurrentProgressForSessionTime(120), 0);
    EXPECT_FALSE(rewards.GetBestMatchForSessionTime(90.5f).has_value());
}

TEST(RunnerLearningTest, AWordNeedsLessHelpWithEachCatchAndStaysAtTheLeast) {
    using enum RaceThroughLearningState;
    EXPECT_EQ(GetNextLearningState(Tutorial), ImageVoiceText);
    EXPECT_EQ(GetNextLearningState(ImageVoiceText), FadeImageVoiceText);
    EXPECT_EQ(GetNextLearningState(FadeImageVoiceText), VoiceText);
    EXPECT_EQ(GetNextLearningState(VoiceText), VoiceText);
    // This state has no successor and is not treated as the end of the chain, so a caller must not
    // advance an item that is in it.
    EXPECT_THROW(GetNextLearningState(VoiceTextNoQuestion), std::out_of_range);

    using Provider = RaceThroughLearningAdaptivityDataProvider;
    EXPECT_EQ(Provider::StateForPromptType(LanguageNodePromptType::ImageTextVoiceOver), ImageVoiceText);
    EXPECT_EQ(Provider::StateForPromptType(LanguageNodePromptType::FadeImageTextVoiceOver), FadeImageVoiceText);
    EXPECT_EQ(Provider::StateForPromptType(LanguageNodePromptType::TextVoiceOver), VoiceText);
    // A prompt with voice alone shares its state with text and voice, so two prompt types lead to
    // VoiceText.
    EXPECT_EQ(Provider::StateForPromptType(LanguageNodePromptType::VoiceOver), VoiceText);
}

TEST(RunnerLearningTest, TheTutorialTakesTheFirstTwoWordsOutOfTheRegularRounds) {
    RaceThroughLearningData data;
    for (const char* word : {"apple", "ball", "car"}) {
        data.AddLearningItem({.ContentIdentifier = word, .TextFormat = word, .PairedPracticesCount = 1});
    }
    // The first two are taken in the order of adding. Each has its paired practice turned into a
    // tutorial one, so its total stays at one, while the third word is left as it was.
    data.EnableTutorialsForFirstTwoLearningItems();
    const auto& items = data.GetLearningItems();
    EXPECT_EQ(items[0].PairedPracticesCount, 0);
    EXPECT_EQ(items[0].TutorialPracticesCount, 1);
    EXPECT_EQ(items[1].PairedPracticesCount, 0);
    EXPECT_EQ(items[1].TutorialPracticesCount, 1);
    EXPECT_EQ(items[2].PairedPracticesCount, 1);
    EXPECT_EQ(items[2].TutorialPracticesCount, 0);
}

TEST(RunnerSessionItemTest, AClonesSharesTheWordButCountsItsOwnPractices) {
    RaceThroughGameSessionItem item({.ContentIdentifier = "egg",
                                     .TextFormat = "egg",
                                     .PairedPracticesCount = 1,
                                     .TutorialPracticesCount = 1,
                                     .LearningState = RaceThroughLearningState::ImageVoiceText});
    // The two practice counters are separate values in each copy, and the tutorial one starts at 0
    // in the clone. The learning state is shared, so advancing the original below moves the clone
    // from ImageVoiceText to FadeImageVoiceText too.
    const SessionItemPtr clone = item.Clone();
    EXPECT_TRUE(item.IsUseAn());
    EXPECT_EQ(clone->TutorialPracticesCount, 0) << "the tutorial asks a word once";
    EXPECT_EQ(clone->PairedPracticesCount, 1);
    clone->PairedPracticesCount = 0;
    EXPECT_EQ(item.PairedPracticesCount, 1);
    item.AdvanceLearningState();
    EXPECT_EQ(clone->LearningState(), RaceThroughLearningState::FadeImageVoiceText);
}

TEST(RunnerSessionDataTest, StoresTheRunTimeInMillisecondsUnderItsSecondsKey) {
    RunnerGameSessionData data;
    data.AddTime(72.5f);
    // The same word failed twice counts as two failures, not as one failed word.
    data.RegisterFailedItem("ball");
    data.RegisterFailedItem("ball");
    data.RegisterSuccessfulItem("apple");
    data.StarsCount = 2;
    data.SetCoinsRewardCount(5);
    data.MillisecondsSinceCreated = 73000;
    const RunDictionary dictionary = data.ToDictionary();
    // 72.5 s becomes 72500. The seconds value is exact in a float, so the comparison with a whole
    // number needs no tolerance.
    EXPECT_EQ(dictionary.at("TotalRunTimeInSeconds").As<std::int64_t>(), 72500);
    EXPECT_EQ(dictionary.at("TotalStarsEarned").As<std::int64_t>(), 2);
    EXPECT_EQ(dictionary.at("TotalCoinsEarned").As<std::int64_t>(), 5);
    EXPECT_EQ(dictionary.at("TotalFailedItems").As<std::int64_t>(), 2);
    EXPECT_EQ(dictionary.at("SystemDeltaTime").As<std::int64_t>(), 73000);
    EXPECT_EQ(data.CalculateSuccessfulItemsCount(), 1);
}

// {0} takes the article and {1} the word in lower case, so "Apple" gives "an" and "apple". The
// flag puts the colour tag around the word alone and leaves the article outside it.
TEST(RunnerTextTest, FillsTheArticleAndColoursOnlyTheAskedWord) {
    EXPECT_EQ(RunnerGameSession::FillFormat("I want {0} {1}!", "Apple", true),
              "I want an <color=#4F9CC4>apple</color>!");
    EXPECT_EQ(RunnerGameSession::FillFormat("I want {0} {1}!", "ball", false), "I want a ball!");
    // Two templates are filled and joined by a line break, first the caught word and then the
    // wanted one. Only the wanted word is coloured.
    EXPECT_EQ(RunnerGameSession::BuildIWantNotTextForItemsText("That's {0} {1}.", "ball", "I wanted {0} {1}!", "egg"),
              "That's a ball.\nI wanted an <color=#4F9CC4>egg</color>!");
}

} // namespace
} // namespace Brindle::Runner
