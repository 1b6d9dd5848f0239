/*
 * Hands the whole read to the shared progress reader, passing "runner's" as the owner's name.
 */
#include "MiniGames/Runner/Snapshots/RunnerUserAppDataSnapshotParser.h"

namespace Brindle::Runner {

SnapshottedRunnerUserAppData
RunnerUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    return ReadGameProgress(provider, "runner's");
}

} // namespace Brindle::Runner
