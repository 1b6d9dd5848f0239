/*
 * Leaves the whole read to ReadGameProgress, whose result type SnapshottedARUserAppData is merely
 * an alias for.
 */
#include "MiniGames/Photo/Snapshots/ARUserAppDataSnapshotParser.h"

namespace Brindle::Photo {

SnapshottedARUserAppData
ARUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    return ReadGameProgress(provider, "photo game's");
}

} // namespace Brindle::Photo
