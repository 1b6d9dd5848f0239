/*
 * Feeds JSON text through the snapshot provider into the runner's parser and checks the typed
 * result, including the default for a missing key and the exception for a value of the wrong kind.
 */
#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"
#include "Engine/Core/Json.h"
#include "MiniGames/Runner/Snapshots/RunnerUserAppDataSnapshotParser.h"

#include <gtest/gtest.h>

namespace Brindle::Runner {
namespace {

SnapshottedRunnerUserAppData ParseText(std::string_view text) {
    return RunnerUserAppDataSnapshotParser::Parse(MiniGameSpecificUserAppDataSnapshotProvider(ParseJson(text)));
}

TEST(RunnerSnapshotParser, ReadsItsKeysAndRefusesAWrongKind) {
    // The "Type" key has no field checked here; its presence must not disturb the parser.
    const SnapshottedRunnerUserAppData data =
        ParseText(R"({"NumberOfRun": 3, "TutorialFinished": true, "Type": "RunnerUserAppDataEntity"})");
    EXPECT_TRUE(data.TutorialFinished);
    EXPECT_EQ(data.NumberOfRun, 3);
    EXPECT_EQ(ParseText("{}").NumberOfRun, 0);
    EXPECT_THROW(ParseText(R"({"NumberOfRun": "three"})"), std::runtime_error);
    // The root has to be an object, so even an empty array is refused.
    EXPECT_THROW(ParseText("[]"), std::runtime_error);
}

} // namespace
} // namespace Brindle::Runner
