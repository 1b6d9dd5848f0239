/*
 * Checks how JSON text turns into the photo game's saved data: fields are found by name, unknown
 * ones are ignored, and null or absent ones leave false and 0.
 */
#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"
#include "Engine/Core/Json.h"
#include "MiniGames/Photo/Snapshots/ARUserAppDataSnapshotParser.h"

#include <gtest/gtest.h>

namespace Brindle::Photo {
namespace {

SnapshottedARUserAppData ParseText(std::string_view text) {
    return ARUserAppDataSnapshotParser::Parse(MiniGameSpecificUserAppDataSnapshotProvider(ParseJson(text)));
}

TEST(ARSnapshotParserTest, ReadsItsFieldsByNameAndRefusesWrongKinds) {
    const SnapshottedARUserAppData data = ParseText(R"({"TutorialFinished": true, "NumberOfRun": 4, "Other": 1})");
    EXPECT_TRUE(data.TutorialFinished);
    EXPECT_EQ(data.NumberOfRun, 4);
    const SnapshottedARUserAppData empty = ParseText(R"({"TutorialFinished": null})");
    EXPECT_FALSE(empty.TutorialFinished);
    EXPECT_EQ(empty.NumberOfRun, 0);
    // Nothing is converted: 2 does not pass for true, and a bare 7 is valid JSON but not an
    // object, so it is refused as well.
    for (const std::string_view text : {R"({"NumberOfRun": "four"})", R"({"TutorialFinished": 2})", R"(7)"}) {
        EXPECT_THROW(ParseText(text), std::runtime_error) << text;
    }
}

} // namespace
} // namespace Brindle::Photo
