#pragma once

#include "Data/Snapshots/GameProgressSnapshot.h"

#include <string>

namespace Brindle::Maze {

/// The maze's app data as a session snapshot holds it.
struct SnapshottedMazeUserAppData final : SnapshottedGameProgress {
    std::string LastPlayedMapName;
};

/// Reads the maze's part of a snapshot key by key. A key that is absent keeps its default; one of the wrong kind, or a
/// part that is no object, throws `std::runtime_error`.
class MazeUserAppDataSnapshotParser final {
public:
    static SnapshottedMazeUserAppData Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider);
};

} // namespace Brindle::Maze
