/*
 * Fills the maze's snapshot data in two steps: the shared game progress initialises the base part,
 * then the map name is read into its own field.
 */
#include "MiniGames/Maze/Snapshots/MazeUserAppDataSnapshotParser.h"

#include "Data/Snapshots/SnapshotPartReader.h"

namespace Brindle::Maze {

SnapshottedMazeUserAppData
MazeUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    const SnapshotPartReader reader(provider, "maze's");
    SnapshottedMazeUserAppData data{ReadGameProgress(reader)};
    reader.Read("LastPlayedMapName", data.LastPlayedMapName);
    return data;
}

} // namespace Brindle::Maze
