/*
 * Checks the small value types behind a user's progress: knowledge levels, versions, device types
 * and the shared app data with its coins and game statistics. The tests work on the entities
 * directly, and only the shared app data needs the engine fixture. The cases sit at the edges,
 * such as tolerance, overflow and the change of day.
 */
#include "Engine/Core/Time.h"
#include "Learning/Core/KnowledgeLevel.h"
#include "Learning/Entities/UserEntity.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

using namespace testing;

KnowledgeLevelEntity Level(float listening, float speaking) {
    KnowledgeLevelEntity level;
    level.Listening = listening;
    level.Speaking = speaking;
    return level;
}

TEST(KnowledgeLevels, ARelationMustHoldForEveryFlaggedSkill) {
    // Lists the relations that hold as one string, so that a case also shows which ones do not.
    const auto relations = [](KnowledgeLevelEntity a, KnowledgeLevelEntity b, KnowledgeLevelFlags flags) {
        return fmt::format("{}{}{}{}{}", a.IsLessThan(b, flags) ? "< " : "", a.IsLessOrEqualThan(b, flags) ? "<= " : "",
                           a.IsEqual(b, flags) ? "= " : "", a.IsMoreOrEqualThan(b, flags) ? ">= " : "",
                           a.IsMoreThan(b, flags) ? "> " : "");
    };
    // Listening is far higher on the left, but only Speaking is flagged, so it has no say.
    EXPECT_EQ(relations(Level(0.9f, 0.3f), Level(0.1f, 0.5f), {.Speaking = true}), "< <= ");
    // One skill is lower and the other higher, so no relation holds. Levels are only partly
    // ordered, and "not less" does not mean "more or equal".
    EXPECT_EQ(relations(Level(0.3f, 0.7f), Level(0.5f, 0.5f), {.Listening = true, .Speaking = true}), "");
    // With no skill flagged there is nothing to contradict a relation, so all five hold.
    EXPECT_EQ(relations(Level(0.3f, 0.7f), Level(0.5f, 0.5f), {}), "< <= = >= > ");
    // A difference of 0.000005 still counts as equal, yet "less" compares exactly and holds too,
    // while "more or equal" does not. At 0.00002, in the next case, equality is gone.
    EXPECT_EQ(relations(Level(0.5f, 0), Level(0.500005f, 0), {.Listening = true}), "< <= = ");
    EXPECT_EQ(relations(Level(0.50002f, 0), Level(0.5f, 0), {.Listening = true}), ">= > ");
}

TEST(KnowledgeLevels, AnswerForSingleSkills) {
    KnowledgeLevelEntity level(0.79f);
    EXPECT_FALSE(level.IsMoreOrEqualThan(0.8f));
    // One skill at the asked level is enough, and the bound itself counts.
    level.Understanding = 0.8f;
    EXPECT_TRUE(level.IsMoreOrEqualThan(0.8f));
    EXPECT_EQ(level.GetValueForFlagType(KnowledgeLevelEntity::FlagsType::Understanding), 0.8f);
    EXPECT_THAT([&] { level.GetValueForFlagType({}); },
                ThrowsMessage<std::invalid_argument>(StrEq("No knowledge level value for type: None")));
}

TEST(Versions, CompareNumberByNumber) {
    // A missing number sorts before a zero, so "1.2" and "1.2.0" are different versions.
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
    EXPECT_LT(Version::Parse("1.9.9"), Version::Parse("1.10"));
    EXPECT_TRUE(Version::Parse("2.0.0").IsInRange("2.0.0", "2.0.0"));
    // 2.0.0 is already below the minimum, but an empty maximum is still an error.
    EXPECT_THROW(Version::Parse("2.0.0").IsInRange("3.0", ""), std::invalid_argument);
    // A version needs two to four numbers, none of them negative.
    for (const char* text : {"", "1", "1.", "1.-2", "1.x", "1.2.3.4.5"}) {
        EXPECT_FALSE(Version::TryParse(text)) << text;
    }
}

TEST(UserDevices, AreTabletsWhenLargeAndSquarish) {
    EXPECT_EQ(UserDeviceData::GetDeviceType({1200, 1920, 240}), "Tablet");
    EXPECT_EQ(UserDeviceData::GetDeviceType({1080, 1920, 420}), "Phone");
    // Same third value as the tablet and more pixels, but 2:1 instead of 1.6:1, so the shape
    // decides.
    EXPECT_EQ(UserDeviceData::GetDeviceType({1600, 3200, 240}), "Phone");
}

using SharedAppData = EngineTest;

TEST_F(SharedAppData, CoinsStopAtTheirLimits) {
    SharedUserAppDataEntity data;
    data.IncreaseCoins(5);
    data.DecreaseCoins(3);
    EXPECT_EQ(data.Coins, 2);
    // 2 + INT_MAX would overflow an int, so the sum stops at the limit.
    data.IncreaseCoins(INT_MAX);
    // INT_MIN has no positive counterpart in an int, so turning it into an increase must not be
    // done by plain negation.
    data.DecreaseCoins(INT_MIN);
    EXPECT_EQ(data.Coins, INT_MAX);
    // The total is 64 bits wide and counts the full increases, 5 and INT_MAX; neither decrease
    // changes it.
    EXPECT_EQ(data.TotalCoinsEarned, std::int64_t{INT_MAX} + 5);
}

TEST_F(SharedAppData, KeepsOneStatisticsEntryForEachGame) {
    SharedUserAppDataEntity data;
    data.GetMiniGameGameplayStatusData("maze");
    data.GetMiniGameGameplayStatusData("runner");
    // Asking for "runner" did not add an entry to the list that already held "maze".
    EXPECT_THAT(*data.GameplayDataContainer, ElementsAre(FieldsAre("maze", 0, _)));

    data.GameplayDataContainer = SharedUserAppDataEntity::GetDefaultDataContainerList();
    data.UpdateMiniGameGameplayStatusData({"maze", 1}, "maze");
    data.UpdateMiniGameGameplayStatusData({"runner", 2}, "runner");
    data.UpdateMiniGameGameplayStatusData({"maze", 3}, "maze");
    // The second update of "maze" replaced its entry in place: 3 is neither added to 1 nor moved
    // behind "runner".
    EXPECT_THAT(*data.GameplayDataContainer, ElementsAre(FieldsAre("maze", 3, _), FieldsAre("runner", 2, _)));
}

TEST_F(SharedAppData, AFreshStatisticsEntryIsStampedWithTheChildsLocalDay) {
    // Late in the evening by the universal clock is already the next morning here.
    Time::SetClock(std::make_unique<VirtualClock>(FromCivil({2026, 1, 5, 23}), std::chrono::hours(2)));
    SharedUserAppDataEntity data;
    // 23:00 plus two hours is 01:00 on the 6th; rounding down to days drops the hour.
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(data.GetMiniGameGameplayStatusData("maze").LastPlayedDateTime),
              FromCivil({2026, 1, 6}));
}

} // namespace
} // namespace Brindle
