#pragma once

#include <string_view>

namespace Brindle {

class IMiniGameSpecificUserAppDataSnapshotProvider;
class SnapshotPartReader;

/// What most games keep of their own in a snapshot: whether the tutorial is done, and how many runs there were.
struct SnapshottedGameProgress {
    bool TutorialFinished = false;
    int NumberOfRun = 0;
};

SnapshottedGameProgress ReadGameProgress(const SnapshotPartReader& reader);
/// Reads a game's part that holds nothing else. It throws as `SnapshotPartReader` does, with the game's name.
SnapshottedGameProgress ReadGameProgress(const IMiniGameSpecificUserAppDataSnapshotProvider& provider,
                                         std::string_view gameName);

} // namespace Brindle
