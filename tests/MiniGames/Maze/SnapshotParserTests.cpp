/*
 * Checks how the maze's part of a snapshot is read from JSON: which keys count, what an absent one
 * leaves behind, and how a wrong type is reported. ParseText takes each text through the snapshot
 * provider to the parser.
 */
#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"
#include "Engine/Core/Json.h"
#include "MiniGames/Maze/Snapshots/MazeUserAppDataSnapshotParser.h"

#include <gtest/gtest.h>

namespace Brindle::Maze {
namespace {

SnapshottedMazeUserAppData ParseText(std::string_view text) {
    return MazeUserAppDataSnapshotParser::Parse(MiniGameSpecificUserAppDataSnapshotProvider(ParseJson(text)));
}

TEST(MazeSnapshotParser, ReadsTheThreeKeysByNameAndIgnoresTheRest) {
    // As a snapshot stores the maze's record, with the fields the snapshot does not restore.
    const SnapshottedMazeUserAppData data = ParseText(R"({"FinishedLevels": ["csv_lvl_1"], "NumberOfRun": 4,
        "LastPlayedMapName": "csv_lvl_2", "TutorialFinished": true, "Type": "MazeUserAppDataEntity"})");
    EXPECT_TRUE(data.TutorialFinished);
    EXPECT_EQ(data.NumberOfRun, 4);
    EXPECT_EQ(data.LastPlayedMapName, "csv_lvl_2");
}

TEST(MazeSnapshotParser, AbsentOrNullKeysKeepTheirDefaults) {
    // A null is treated as an absent key and not as a value of the wrong type.
    for (const std::string_view text : {R"({})", R"({"NumberOfRun": null, "LastPlayedMapName": null})"}) {
        const SnapshottedMazeUserAppData data = ParseText(text);
        EXPECT_FALSE(data.TutorialFinished) << text;
        EXPECT_EQ(data.NumberOfRun, 0) << text;
        EXPECT_EQ(data.LastPlayedMapName, "") << text;
    }
}

TEST(MazeSnapshotParser, AWronglyTypedPartIsRefusedWithItsKey) {
    // The last two texts are no objects at all, so there is no key to name and the message has to
    // say "object" instead.
    for (const auto& [text, key] : std::vector<std::pair<std::string_view, std::string_view>>{
             {R"({"NumberOfRun": "four"})", "NumberOfRun"},
             {R"({"LastPlayedMapName": 7})", "LastPlayedMapName"},
             {R"({"TutorialFinished": "yes"})", "TutorialFinished"},
             {R"([1, 2])", "object"},
             {R"(null)", "object"}}) {
        // The exception is caught by hand because its message is checked too: it has to name the
        // key that was refused.
        try {
            ParseText(text);
            ADD_FAILURE() << text << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view(error.what()).find(key), std::string_view::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Brindle::Maze
