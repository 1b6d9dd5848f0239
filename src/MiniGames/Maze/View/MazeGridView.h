#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"

#include <memory>

namespace Brindle {
class Camera;
}

namespace Brindle::Maze {

/// Where map cells are in the world. A map cell (row, column) is tilemap cell (-row, -column), and tilemap cells are
/// isometric diamonds one unit wide and 0.577 high, so North runs up to the right and West up to the left.
class MazeGridHolderScript final : public Component {
public:
    static constexpr float CellWidth = 1.0f;
    static constexpr float CellHeight = 0.577f;

    MazeGridHolderScript(SceneObject& ground, SceneObject& waypoints, SceneObject& standing)
        : GroundGrid(ground), WaypointsGrid(waypoints), StandingGrid(standing) {}

    static TileLocation ToTilemapCoordinates(TileLocation position) { return {-position.X, -position.Y}; }
    /// Takes tilemap coordinates.
    static Vec3 GetWorldPositionForTile(int x, int y);
    /// Takes the map's rows and columns.
    Vec3 GetMapCenterPosition(int rows, int columns) const;
    Vec2 GetMapSize(int rows, int columns) const;
    void CleanGrid();

    /// Flat pictures under everything.
    SceneObject& GroundGrid;
    SceneObject& WaypointsGrid;
    /// What stands up, sorted by depth along with the walker and the goal.
    SceneObject& StandingGrid;
};

/// Fills the grid from a map model, with a border and scenery round it.
class MazeTileRendererScript final : public Component {
public:
    static constexpr int SurroundingTilesNumber = 10;

    void Construct(MazeGridHolderScript& gridHolder);

    void RenderGrid(const MazeMapModel& mazeMap);

private:
    void RenderTile(const MazeTileModel& tile, const MazeMapModel& mazeMap);
    void RenderSurroundingMazeLine(const MazeMapModel& mazeMap);
    void RenderSurroundingScenery(const MazeMapModel& mazeMap);
    void PutTile(SceneObject& layer, const std::string& sprite, int x, int y, int sortingOrder);

    MazeGridHolderScript* _gridHolder = nullptr;
    std::shared_ptr<const TileDictionaryScriptableObject> _tileDictionary;
};

/// Frames the maze. The view is fitted to the window's true shape every frame, so the maze fills it from 4:3 to 21:9
/// and leaves room for the bubble at the top and the talk button at the bottom.
class MazeCameraScript final : public Component {
public:
    explicit MazeCameraScript(Camera& camera) : _camera(camera) {}

    void SetCameraPosition(Vec3 position);
    void SetCameraSize(Vec2 mapSize);
    /// The view's half height over what it was made with; the arrows grow with it.
    float Scale() const;
    Camera& MainCamera() const { return _camera; }

private:
    void Awake() override;
    void LateUpdate() override;
    void Fit();

    Camera& _camera;
    Vec2 _mapSize{10, 6};
    float _startSize = 5;
};

} // namespace Brindle::Maze
