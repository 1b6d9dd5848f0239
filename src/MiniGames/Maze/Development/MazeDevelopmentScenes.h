#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Maze {

/// "maze_level_picker" chooses the map that the maze plays, "maze_save_reset" makes every map unplayed again, and
/// "speech_recognition_tester" tries the recognizer on a few fruit words.
void RegisterMazeDevelopmentScenes(SceneLoader& scenes);

} // namespace Brindle::Maze
