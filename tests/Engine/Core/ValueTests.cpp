/*
 * Checks the helpers that turn text into values and back, along with the angle and random number
 * functions. The JSON tests send text through ParseJson into structs whose Fields list names the
 * members, then compare the result or the type of the exception. The remaining tests feed known
 * inputs through a conversion, in places back again, or sample a seeded source. No state is shared
 * between the tests.
 */
#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace Brindle {
namespace {

enum class Mood { Gloomy = -2, Calm = 0, Merry = 7 };

struct Record {
    static constexpr auto Fields() {
        return std::tuple{Field{"Count", &Record::Count}, Field{"Moods", &Record::Moods}, Field{"At", &Record::At},
                          Field{"Tint", &Record::Tint}, Field{"Note", &Record::Note}};
    }

    int Count = 3;
    std::vector<Mood> Moods;
    Vec2 At;
    Color Tint;
    std::optional<std::string> Note;
};

TEST(Json, RecordsFollowTheirFieldList) {
    // Absent keys keep the member's default, so Count stays 3 and Note dumps as null. A mood is
    // read by name or by number, and a tint without alpha becomes opaque.
    const auto record = ParseJson(R"({"Moods":["Gloomy",7],"At":[1,2],"Tint":"#FF0080"})").get<Record>();
    EXPECT_EQ(DumpJson(record),
              R"({"Count":3,"Moods":["Gloomy","Merry"],"At":[1.0,2.0],"Tint":"#FF0080FF","Note":null})");
    for (const char* wrong : {R"({"Moods":["Cross"]})", R"({"Moods":[3]})", R"({"Count":"3"})", "[]"}) {
        EXPECT_THROW(ParseJson(wrong).get<Record>(), std::runtime_error) << wrong;
    }
    // The 5000 brackets balance, so it is the depth of nesting alone that gets this refused.
    EXPECT_FALSE(TryParseJson(std::string(5000, '[') + std::string(5000, ']')));
}

struct Counts {
    static constexpr auto Fields() {
        return std::tuple{Field{"Small", &Counts::Small}, Field{"Large", &Counts::Large},
                          Field{"Unsigned", &Counts::Unsigned}};
    }

    int Small = 0;
    std::int64_t Large = 0;
    std::optional<std::uint64_t> Unsigned;
};

TEST(Json, AnIntegerTakesOnlyTheNumbersThatItHolds) {
    // Fractions are cut off before the range is checked: 2147483647.9 becomes the largest int
    // instead of an overflow.
    const auto counts =
        ParseJson(R"({"Small":2147483647.9,"Large":-9223372036854775808.0,"Unsigned":18446744073709551615})")
            .get<Counts>();
    EXPECT_EQ(counts.Small, 2147483647);
    EXPECT_EQ(counts.Large, INT64_MIN);
    EXPECT_EQ(counts.Unsigned, UINT64_MAX);
    EXPECT_EQ(ParseJson("-0.9").get<unsigned>(), 0u);
    for (const char* beyond : {"2147483648.0", "-2147483649", "1e300", "-1e300", "4294967296"}) {
        EXPECT_THROW(ParseJson(beyond).get<int>(), Json::type_error) << beyond;
    }
    EXPECT_THROW(ParseJson("-1").get<unsigned>(), Json::type_error);
    // Inside a record a number out of range surfaces as std::runtime_error, where a bare get
    // throws Json::type_error.
    for (const char* beyond : {R"({"Large":9223372036854775808.0})", R"({"Large":-1e19})", R"({"Unsigned":-1.0})",
                               R"({"Unsigned":1.9e19})", R"({"Small":1e10})"}) {
        EXPECT_THROW(ParseJson(beyond).get<Counts>(), std::runtime_error) << beyond;
    }
    EXPECT_EQ(ParseJson("1e300").get<double>(), 1e300);
}

TEST(DateTime, ParsesOffsetsAndTruncatesFractions) {
    const auto time = ParseIso8601("2024-03-01T01:02:03.9999996+02:00");
    ASSERT_TRUE(time);
    // Two hours of offset take 01:02 on 1 March back to 23:02 on leap day. Rounding the fraction
    // would carry into second 04.
    EXPECT_EQ(FormatDateTime(*time, "M/dd/yyyy HH:mm:ss.fffff"), "2/29/2024 23:02:03.99999");
    EXPECT_EQ(ParseIso8601(FormatIso8601(*time)), time);
    for (const char* wrong : {"", "2023-02-29", "2024-01-01T25:00:00", "2024-01-01x"}) {
        EXPECT_FALSE(ParseIso8601(wrong)) << wrong;
    }
}

TEST(Math, PositiveYawTurnsRightAndAnglesSurviveARoundTrip) {
    EXPECT_NEAR((FromEuler({0, 90, 0}) * Vec3(0, 0, 1)).x, 1, 1e-5);
    const Vec3 angles(20, -130, 75);
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 1e-3);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, 0, 1})), Vec3(0, 45, 0)), 1e-3);
}

TEST(Random, IntegersExcludeTheUpperBound) {
    RandomSource source(5);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(source.Range(-1, 2));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range yields its lower bound.
    EXPECT_EQ(source.Range(4, 4), 4);
}

} // namespace
} // namespace Brindle
