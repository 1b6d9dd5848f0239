/*
 * Names the side on which another tile lies: from (2, 3) to (4, 1) the rows differ first, so the
 * answer is South, not West.
 */
#include "MiniGames/Maze/Map/MazeTileModel.h"

namespace Brindle::Maze {

std::optional<MazeTileDirection> MazeTileModel::GetDirectionToTile(const MazeTileModel& other) const {
    if (other._location.X != _location.X) {
        return other._location.X > _location.X ? MazeTileDirection::South : MazeTileDirection::North;
    }
    if (other._location.Y != _location.Y) {
        return other._location.Y > _location.Y ? MazeTileDirection::East : MazeTileDirection::West;
    }
    return std::nullopt;
}

} // namespace Brindle::Maze
