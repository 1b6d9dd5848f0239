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
    static Vec3 GetMapCenterPosition(int rows, int columns);
    static Vec2 GetMapSize(int rows, int columns);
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

/// Frames the maze: its size follows the map's height and the whole quotient of the window's width by its height.
class MazeCameraScript final : public Component {
public:
    static constexpr float CameraSizeProportionFactor = 0.577f;
    static constexpr float CameraSizeAdditionalZoom = 1.5f;
    /// The most of the view's height that the map's diamond may take.
    static constexpr float MapHeightShare = 0.62f;
    /// How far below the middle the maze sits, as a share of the view's half height.
    static constexpr float MazeLowering = 0.08f;

    explicit MazeCameraScript(Camera& camera) : _camera(camera) {}

    /// Subtracted from the map's centre, so the maze can sit off the middle of the view.
    Vec3 CameraCenter{0};

    void SetCameraPosition(Vec3 position);
    void SetCameraSize(Vec2 mapSize);
    float AspectRatio() const;
    float AspectRatioSizeCorrection() const;
    /// The view's half height over what it was made with; the arrows grow with it.
    float Scale() const;
    Camera& MainCamera() const { return _camera; }

    /// At least 1, also for a window taller than wide.
    static float AspectRatioOf(Vec2 screenSize);
    static float OrthographicSizeFor(Vec2 mapSize, float aspectRatio);
    /// The same, with a margin round the map.
    static float FramedSizeFor(Vec2 mapSize, float aspectRatio);

private:
    void Awake() override;
    void LateUpdate() override;
    void Fit();
    void Place();

    Camera& _camera;
    Vec3 _mapCenter{0};
    Vec2 _mapSize{10, 6};
    bool _hasMapSize = false;
    float _startSize = 5;
};

} // namespace Brindle::Maze
