#include "MiniGames/Photo/Snapshots/ARUserAppDataSnapshotParser.h"

#include "Data/Snapshots/SnapshotPartReader.h"

namespace Brindle::Photo {

SnapshottedARUserAppData
ARUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    const SnapshotPartReader reader(provider, "photo game's");
    SnapshottedARUserAppData data;
    reader.Read("TutorialFinished", data.TutorialFinished);
    reader.Read("NumberOfRun", data.NumberOfRun);
    return data;
}

} // namespace Brindle::Photo
