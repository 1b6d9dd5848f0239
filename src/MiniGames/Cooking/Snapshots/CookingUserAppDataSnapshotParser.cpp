#include "MiniGames/Cooking/Snapshots/CookingUserAppDataSnapshotParser.h"

#include "Data/Snapshots/SnapshotPartReader.h"

namespace Brindle::Cooking {

SnapshottedCookingUserAppData
CookingUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    const SnapshotPartReader reader(provider, "drink bar's");
    SnapshottedCookingUserAppData data;
    reader.Read("TutorialFinished", data.TutorialFinished);
    reader.Read("NumberOfRun", data.NumberOfRun);
    return data;
}

} // namespace Brindle::Cooking
