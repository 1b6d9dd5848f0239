#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Maze {

inline constexpr char MazeGameSceneName[] = "maze_game_scene";

/// The maze's game scene: the world, the overlay and every script, wired.
void BuildMazeGameScene(Scene& scene);

/// Makes the maze's scene known to the app.
void RegisterMazeScenes(SceneLoader& scenes);

} // namespace Brindle::Maze
