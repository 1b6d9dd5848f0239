/*
 * Feeds JSON text through the snapshot provider to the cooking parser and checks that known keys
 * are read, that missing ones keep their defaults and that wrong types are refused.
 */
#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"
#include "Engine/Core/Json.h"
#include "MiniGames/Cooking/Snapshots/CookingUserAppDataSnapshotParser.h"

#include <gtest/gtest.h>

namespace Brindle::Cooking {
namespace {

SnapshottedCookingUserAppData ParseText(std::string_view text) {
    return CookingUserAppDataSnapshotParser::Parse(MiniGameSpecificUserAppDataSnapshotProvider(ParseJson(text)));
}

TEST(CookingSnapshotParser, ReadsBothKeysByNameAndKeepsDefaultsForTheAbsent) {
    const SnapshottedCookingUserAppData data =
        ParseText(R"({"NumberOfRun": 3, "TutorialFinished": true, "Type": "CookingUserAppDataEntity"})");
    EXPECT_TRUE(data.TutorialFinished);
    EXPECT_EQ(data.NumberOfRun, 3);
    // One key is null and the other absent; both count as not given, which leaves 0 and false.
    const SnapshottedCookingUserAppData empty = ParseText(R"({"NumberOfRun": null})");
    EXPECT_FALSE(empty.TutorialFinished);
    EXPECT_EQ(empty.NumberOfRun, 0);
}

TEST(CookingSnapshotParser, AWronglyTypedPartIsRefused) {
    // There is no conversion between types, so 1 does not pass for true, and a root that is an
    // array is refused even when empty.
    for (const std::string_view text : {R"({"NumberOfRun": "three"})", R"({"TutorialFinished": 1})", R"([])"}) {
        EXPECT_THROW(ParseText(text), std::runtime_error) << text;
    }
}

} // namespace
} // namespace Brindle::Cooking
