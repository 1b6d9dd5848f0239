/*
 * Fills a small progress record from one game's part of a snapshot, wrapping a bare provider in a
 * reader first.
 */
#include "Data/Snapshots/GameProgressSnapshot.h"

#include "Data/Snapshots/SnapshotPartReader.h"

namespace Brindle {

SnapshottedGameProgress ReadGameProgress(const SnapshotPartReader& reader) {
    SnapshottedGameProgress progress;
    // An empty part keeps both defaults, so it gives false and 0.
    reader.Read("TutorialFinished", progress.TutorialFinished);
    reader.Read("NumberOfRun", progress.NumberOfRun);
    return progress;
}

SnapshottedGameProgress ReadGameProgress(const IMiniGameSpecificUserAppDataSnapshotProvider& provider,
                                         std::string_view gameName) {
    return ReadGameProgress(SnapshotPartReader(provider, gameName));
}

} // namespace Brindle
