#include "MiniGames/Maze/View/MazeGridView.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/Crashlytics.h"

#include <fmt/format.h>

namespace Brindle::Maze {

namespace {

// Drawing order inside the flat layers; what stands up is sorted by depth instead.
constexpr int GroundOrder = 0;
constexpr int PathOrder = 1;
constexpr int WaypointOrder = 2;

} // namespace

Vec3 MazeGridHolderScript::GetWorldPositionForTile(int x, int y) {
    return {static_cast<float>(x - y) * CellWidth / 2, static_cast<float>(x + y) * CellHeight / 2, 0};
}

Vec3 MazeGridHolderScript::GetMapCenterPosition(int rows, int columns) const {
    // The middle of the cells at both ends, so that odd and even maps sit centred alike.
    const Vec3 first = GetWorldPositionForTile(0, 0);
    const Vec3 last = GetWorldPositionForTile(-(rows - 1), -(columns - 1));
    return (first + last) / 2.0f;
}

Vec2 MazeGridHolderScript::GetMapSize(int rows, int columns) const {
    // The diamond round the whole map, one cell wider on every side for the border.
    return {static_cast<float>(rows + columns) * CellWidth / 2 + CellWidth,
            static_cast<float>(rows + columns) * CellHeight / 2 + CellHeight};
}

void MazeGridHolderScript::CleanGrid() {
    GroundGrid.DestroyChildren();
    WaypointsGrid.DestroyChildren();
    StandingGrid.DestroyChildren();
}

void MazeTileRendererScript::Construct(MazeGridHolderScript& gridHolder) {
    _gridHolder = &gridHolder;
    _tileDictionary = std::make_shared<TileDictionaryScriptableObject>(TileDictionaryScriptableObject::Load());
}

void MazeTileRendererScript::RenderGrid(const MazeMapModel& mazeMap) {
    _gridHolder->CleanGrid();
    for (int row = 0; row < mazeMap.Rows(); ++row) {
        for (int column = 0; column < mazeMap.Columns(); ++column) {
            RenderTile(mazeMap.Tiles().At(row, column), mazeMap);
        }
    }
    RenderSurroundingMazeLine(mazeMap);
    RenderSurroundingScenery(mazeMap);
}

void MazeTileRendererScript::RenderTile(const MazeTileModel& tile, const MazeMapModel& mazeMap) {
    const TileLocation cell = MazeGridHolderScript::ToTilemapCoordinates(tile.Location());
    const bool walkable = tile.IsWalkable();
    PutTile(_gridHolder->GroundGrid, walkable ? _tileDictionary->DefaultPathTile : _tileDictionary->DefaultGroundTile,
            cell.X, cell.Y, walkable ? PathOrder : GroundOrder);
    if (mazeMap.IsTileWaypoint(tile)) {
        PutTile(_gridHolder->WaypointsGrid, _tileDictionary->DefaultWaypointTile, cell.X, cell.Y, WaypointOrder);
    }
    const auto picture = _tileDictionary->Tiles.find(tile.TileId());
    if (picture == _tileDictionary->Tiles.end()) {
        Crashlytics::LogException(std::runtime_error(fmt::format("Could not render tile with id: {}", tile.TileId())));
        return;
    }
    if (tile.GetTileType() != MazeTileType::Void) {
        PutTile(_gridHolder->StandingGrid, picture->second, cell.X, cell.Y, 0);
    }
}

void MazeTileRendererScript::RenderSurroundingMazeLine(const MazeMapModel& mazeMap) {
    const std::string& ground = _tileDictionary->DefaultGroundTile;
    for (int column = -1; column <= mazeMap.Columns(); ++column) {
        PutTile(_gridHolder->GroundGrid, ground, 1, -column, GroundOrder);
        PutTile(_gridHolder->GroundGrid, ground, -mazeMap.Rows(), -column, GroundOrder);
    }
    for (int row = 0; row < mazeMap.Rows(); ++row) {
        PutTile(_gridHolder->GroundGrid, ground, -row, 1, GroundOrder);
        PutTile(_gridHolder->GroundGrid, ground, -row, -mazeMap.Columns(), GroundOrder);
    }
}

void MazeTileRendererScript::RenderSurroundingScenery(const MazeMapModel& mazeMap) {
    // Blocks of meadow round the border, far enough to fill a 21:9 window however small the map.
    const int size = std::max(1, _tileDictionary->SurroundingSuperTileSize.X);
    const int reach = SurroundingTilesNumber;
    for (int x = 1 - reach * size; x <= reach * size; x += size) {
        for (int y = 1 - reach * size; y <= reach * size; y += size) {
            const bool insideRows = x <= 1 && x + size > -mazeMap.Rows() - 1;
            const bool insideColumns = y <= 1 && y + size > -mazeMap.Columns() - 1;
            if (!(insideRows && insideColumns)) {
                PutTile(_gridHolder->GroundGrid, _tileDictionary->SurroundingSuperTile, x, y, GroundOrder - 1);
            }
        }
    }
}

void MazeTileRendererScript::PutTile(SceneObject& layer, const std::string& sprite, int x, int y, int sortingOrder) {
    if (sprite.empty() || !Assets::HasSprite(sprite)) {
        return;
    }
    SceneObject& tile = layer.CreateChild(fmt::format("Tile_{}_{}", x, y));
    tile.SetLocalPosition(MazeGridHolderScript::GetWorldPositionForTile(x, y));
    tile.AddComponent<SpriteRenderer>(Assets::GetSprite(sprite), sortingOrder);
}

void MazeCameraScript::Awake() {
    _camera.SortAxis = Vec3(0, 1, 0);
    _camera.Fit = ViewFit::Height;
    _startSize = _camera.OrthographicSize;
}

void MazeCameraScript::SetCameraPosition(Vec3 position) {
    // The maze sits a little below the middle, under the bubble.
    _camera.Object().SetPosition({position.x, position.y + _mapSize.y * 0.06f, _camera.Object().Position().z});
}

void MazeCameraScript::SetCameraSize(Vec2 mapSize) {
    _mapSize = mapSize;
    Fit();
}

float MazeCameraScript::Scale() const {
    return _camera.OrthographicSize / _startSize;
}

void MazeCameraScript::LateUpdate() {
    Fit();
}

void MazeCameraScript::Fit() {
    // The integer quotient of the width by the height is 1 from 4:3 to 16:9, so the true shape decides. The bubble
    // and the talk button take about a fifth of the height, and the arrows stick out a cell beyond the map.
    const float aspect = std::max(0.5f, Global<Screen>().Aspect());
    constexpr float UsedHeight = 0.78f;
    constexpr float UsedWidth = 0.80f;
    const float halfHeight = std::max(_mapSize.y / 2 / UsedHeight, _mapSize.x / 2 / UsedWidth / aspect);
    _camera.OrthographicSize = halfHeight;
}

} // namespace Brindle::Maze
