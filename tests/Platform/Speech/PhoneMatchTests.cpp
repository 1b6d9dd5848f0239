#include "Platform/Speech/PhoneMatch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brindle {
namespace {

constexpr PhoneCosts Costs{.Dropped = 1, .Added = 0.25, .Changed = 1, .ChangedClose = 0.5};

// Accents change vowels and voicing, and the free loop hears short phones that nobody said: those must cost less than
// a phone that is plainly another or missing.
TEST(PhoneMatchTest, PricesEachEditByHowEasilyTheLoopOrAnAccentMakesIt) {
    struct Case {
        Pronunciation Heard;
        Pronunciation Way;
        double Cost;
    };
    const Case cases[] = {
        {{"K", "AE", "T"}, {"K", "AE", "T"}, 0},
        {{"K", "EH", "T"}, {"K", "AE", "T"}, 0.5},
        {{"K", "AE", "D"}, {"K", "AE", "T"}, 0.5},
        {{"K", "AE", "M"}, {"K", "AE", "T"}, 1},
        {{"K", "AE", "HH", "T", "S"}, {"K", "AE", "T"}, 0.5},
        {{"K", "T"}, {"K", "AE", "T"}, 1},
        {{}, {"K", "AE", "T"}, 3},
        {{"D", "AA", "G"}, {"K", "AE", "T"}, 2.5},
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(PhoneEdits(test.Heard, test.Way, Costs), test.Cost) << &test - cases;
    }
    EXPECT_TRUE(AreClose("Z", "S") && AreClose("S", "Z") && AreClose("IY", "UW"));
    EXPECT_FALSE(AreClose("S", "M") || AreClose("AE", "T"));
    EXPECT_EQ(PhoneDistance({"K", "EH", "T"}, {"K", "AE", "T", "S"}), 2)
        << "decoys are still kept apart by whole phones";
}

// Only the phones over the best word's own frames count, and of the word's ways the nearest, per phone of that way.
TEST(PhoneMatchTest, MeasuresTheLoopsPhonesOverTheBestWordAgainstItsNearestWay) {
    const std::vector<PhoneSegment> heard = {{"SIL", 0, 20}, {"B", 18, 30},     {"AH", 30, 40}, {"N", 40, 48},
                                             {"AE", 48, 60}, {"+NSN+", 60, 64}, {"N", 64, 70},  {"AH", 70, 76},
                                             {"S", 76, 95},  {"SIL", 95, 110}};
    const ExpectedSounds expected = {{{"K", "AE", "T"}}, {{"B", "AH", "N", "AE", "N", "AH"}, {"B", "AE", "N", "AH"}}};
    const Readings readings{.Alone = {Reading{-2000, 20, 76}, Reading{-1500, 20, 80}}, .Phones = heard};
    EXPECT_DOUBLE_EQ(PhoneMismatch(readings, expected, Costs), 0) << "the trailing S lies mostly outside the word";
    const Readings shorter{.Alone = {Reading{-2000, 20, 76}, Reading{-1500, 20, 55}}, .Phones = heard};
    EXPECT_DOUBLE_EQ(PhoneMismatch(shorter, expected, Costs), 0.25) << "B AH N AE against B AE N AH";
    const Readings cat{.Alone = {Reading{-1000, 20, 76}, Reading{-1500, 20, 80}}, .Phones = heard};
    EXPECT_DOUBLE_EQ(PhoneMismatch(cat, expected, Costs), (1 + 1 + 0.25 * 3) / 3) << "two changed, three added";
    EXPECT_DOUBLE_EQ(PhoneMismatch(Readings{.Alone = {std::nullopt, std::nullopt}}, expected, Costs), 1);
}

// A word whose phones the loop heard nearly as they are said may fall further behind the loop and still be taken,
// and one whose phones it did not hear must be further ahead.
TEST(PhoneMatchTest, CountsThePhoneMatchInTheEvidence) {
    const SpeechTuning tuning{.MismatchWeight = 40, .UsualMismatch = 0.5, .HeardPhoneCosts = Costs};
    const ExpectedSounds expected = {{{"K", "AE", "T"}}};
    const auto evidence = [&](std::vector<PhoneSegment> phones) {
        return MatchedEvidence(
            Readings{.Alone = {Reading{-1200, 10, 60}}, .PhoneLoop = -1000, .Phones = std::move(phones)}, expected,
            tuning);
    };
    EXPECT_DOUBLE_EQ(evidence({{"K", 10, 25}, {"AE", 25, 45}, {"T", 45, 60}}), -4 + 40 * 0.5);
    EXPECT_DOUBLE_EQ(evidence({{"K", 10, 25}, {"EH", 25, 45}, {"D", 45, 60}}), -4 + 40 * (0.5 - 1.0 / 3));
    EXPECT_DOUBLE_EQ(evidence({{"M", 10, 25}, {"OW", 25, 45}, {"S", 45, 60}}), -4 + 40 * (0.5 - 2.5 / 3));
    EXPECT_DOUBLE_EQ(evidence({}), -4 + 40 * (0.5 - 1));
    EXPECT_EQ(MatchedEvidence(Readings{.Alone = {std::nullopt}, .PhoneLoop = -1000}, expected, tuning), -INFINITY);
}

// K and T are heard as themselves, AE also as the EH of an accent; EH is no phone of any word here.
const HeardPhoneOdds Odds{.Phones = {"K", "AE", "EH", "T"},
                          .Added = {2, 1.5, 1, 0.5},
                          .Dropped = {{"K", 3}, {"AE", 2}, {"T", 2.5}},
                          .Changed = {{"K", {-2, 4, 4, 3}}, {"AE", {4, -1.5, -0.5, 4}}, {"T", {3.5, 4, 4, -1}}},
                          .Unknown = 5};

// Each edit costs what the table says for that phone said and that phone heard, and a phone it lacks costs the most.
TEST(PhoneMatchTest, PricesTheHeardPhonesAtTheLearntOdds) {
    struct Case {
        Pronunciation Heard;
        Pronunciation Way;
        double Cost;
    };
    const Case cases[] = {
        {{"K", "AE", "T"}, {"K", "AE", "T"}, -4.5},
        {{"K", "EH", "T"}, {"K", "AE", "T"}, -3.5},
        {{"K", "AE", "T", "T"}, {"K", "AE", "T"}, -4},
        {{"K", "T"}, {"K", "AE", "T"}, -1},
        {{}, {"K", "AE", "T"}, 7.5},
        {{"T", "AE"}, {"K", "AE"}, 1.5},
        {{"K", "ZH", "T"}, {"K", "AE", "T"}, 2},
        {{"K", "EH", "T"}, {"K", "EH", "T"}, 2},
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(OddsEdits(test.Heard, test.Way, Odds), test.Cost) << &test - cases;
    }
}

// The odds are those of the phones over the best word's frames, per phone of its likeliest way.
TEST(PhoneMatchTest, TakesTheOddsOfTheLikeliestWayPerPhone) {
    const std::vector<PhoneSegment> heard = {
        {"SIL", 0, 10}, {"K", 10, 25}, {"EH", 25, 45}, {"T", 45, 60}, {"SIL", 60, 80}};
    const ExpectedSounds expected = {{{"K", "AE"}, {"K", "AE", "T"}}, {{"T", "AE"}}};
    const Readings readings{.Alone = {Reading{-1200, 10, 60}, Reading{-1300, 10, 60}}, .Phones = heard};
    EXPECT_DOUBLE_EQ(HeardOdds(readings, expected, Odds), 3.5 / 3) << "K EH T as K AE T beats K AE with T added";
    const Readings other{.Alone = {Reading{-1300, 10, 60}, Reading{-1200, 10, 45}}, .Phones = heard};
    EXPECT_DOUBLE_EQ(HeardOdds(other, expected, Odds), -(3.5 - 0.5) / 2) << "K EH as T AE; T outside the word";
    EXPECT_DOUBLE_EQ(HeardOdds(Readings{.Alone = {std::nullopt, std::nullopt}}, expected, Odds), 0);

    const SpeechTuning tuning{.HeardOddsWeight = 10, .UsualHeardOdds = 1, .HeardPhones = Odds};
    const auto evidence = [&](std::vector<PhoneSegment> phones) {
        return MatchedEvidence(
            Readings{.Alone = {Reading{-1200, 10, 60}}, .PhoneLoop = -1000, .Phones = std::move(phones)},
            {{{"K", "AE", "T"}}}, tuning);
    };
    EXPECT_DOUBLE_EQ(evidence({{"K", 10, 25}, {"AE", 25, 45}, {"T", 45, 60}}), -4 + 10 * (1.5 - 1));
    EXPECT_DOUBLE_EQ(evidence({{"M", 10, 25}, {"OW", 25, 45}, {"S", 45, 60}}), -4 + 10 * (-5 - 1));
}

} // namespace
} // namespace Brindle
