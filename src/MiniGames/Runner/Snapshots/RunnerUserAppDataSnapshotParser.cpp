#include "MiniGames/Runner/Snapshots/RunnerUserAppDataSnapshotParser.h"

#include "Data/Snapshots/SnapshotPartReader.h"

namespace Brindle::Runner {

SnapshottedRunnerUserAppData
RunnerUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    const SnapshotPartReader reader(provider, "runner's");
    SnapshottedRunnerUserAppData data;
    reader.Read("TutorialFinished", data.TutorialFinished);
    reader.Read("NumberOfRun", data.NumberOfRun);
    return data;
}

} // namespace Brindle::Runner
