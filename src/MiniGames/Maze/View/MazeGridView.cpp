#include "MiniGames/Maze/View/MazeGridView.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/Crashlytics.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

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

namespace {

/// Halving truncates towards zero: an even count gives the two middle cells, an odd one the cell after the middle.
std::vector<int> MiddleCandidates(int count) {
    const int half = count / 2;
    return count % 2 == 0 ? std::vector{half, half + 1} : std::vector{half + 1};
}

} // namespace

Vec3 MazeGridHolderScript::GetMapCenterPosition(int rows, int columns) {
    const TileLocation end = ToTilemapCoordinates({rows, columns});
    Vec3 sum(0);
    int count = 0;
    for (const int x : MiddleCandidates(end.X)) {
        for (const int y : MiddleCandidates(end.Y)) {
            sum += GetWorldPositionForTile(x, y);
            ++count;
        }
    }
    const Vec3 center = sum / static_cast<float>(count);
    return {center.x, center.y, 0};
}

Vec2 MazeGridHolderScript::GetMapSize(int rows, int columns) {
    const TileLocation end = ToTilemapCoordinates({rows, columns});
    return {std::abs(GetWorldPositionForTile(end.X, 0).x - GetWorldPositionForTile(0, end.Y).x),
            std::abs(GetWorldPositionForTile(0, 0).y - GetWorldPositionForTile(end.X, end.Y).y)};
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
    _mapCenter = {position.x - CameraCenter.x, position.y - CameraCenter.y, 0};
    Place();
}

void MazeCameraScript::Place() {
    // The maze sits a little below the middle, under the bubble.
    const float lower = _camera.OrthographicSize * MazeLowering;
    _camera.Object().SetPosition({_mapCenter.x, _mapCenter.y + lower, _camera.Object().Position().z});
}

void MazeCameraScript::SetCameraSize(Vec2 mapSize) {
    _mapSize = mapSize;
    _hasMapSize = true;
    Fit();
}

float MazeCameraScript::AspectRatio() const {
    return AspectRatioOf(Global<Screen>().Size());
}

float MazeCameraScript::AspectRatioOf(Vec2 screenSize) {
    // The whole quotient, so that 4:3 and 16:9 frame alike; a window taller than wide counts as square rather than
    // dividing by zero.
    if (screenSize.x <= 0 || screenSize.y <= 0) {
        return 1;
    }
    return std::max(1.0f, std::floor(screenSize.x / screenSize.y));
}

float MazeCameraScript::AspectRatioSizeCorrection() const {
    return AspectRatio() * CameraSizeProportionFactor;
}

float MazeCameraScript::OrthographicSizeFor(Vec2 mapSize, float aspectRatio) {
    return mapSize.y / (aspectRatio * CameraSizeProportionFactor) * 0.5f * CameraSizeAdditionalZoom;
}

float MazeCameraScript::FramedSizeFor(Vec2 mapSize, float aspectRatio) {
    // On a wide window the formula brings the map close to the edges; an odd map also sits a cell off centre, and
    // the bubble and the talk button need their room. So the map never takes more than its share of the height.
    const float leastSize = (mapSize.y / 2 + MazeGridHolderScript::CellHeight) / MapHeightShare;
    return std::max(OrthographicSizeFor(mapSize, aspectRatio), leastSize);
}

float MazeCameraScript::Scale() const {
    return _camera.OrthographicSize / _startSize;
}

void MazeCameraScript::LateUpdate() {
    // A window that changes shape is framed again, as a new map would be.
    if (_hasMapSize) {
        Fit();
    }
}

void MazeCameraScript::Fit() {
    _camera.OrthographicSize = FramedSizeFor(_mapSize, AspectRatio());
    Place();
}

} // namespace Brindle::Maze
