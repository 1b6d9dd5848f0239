#include "MiniGames/Maze/View/MazeCardRotationScript.h"

#include "Engine/Core/Time.h"

#include <cmath>

namespace Brindle::Maze {

void MazeCardRotationScript::Restart() {
    _angle = 0;
    Object().SetLocalEulerAngles({0, 0, 0});
}

void MazeCardRotationScript::Update() {
    if (!_isRotating) {
        return;
    }
    // Seen along the camera, a turn of +a and one of -a look the same, so the wrap from the widest turn on one
    // side to the other shows no jump.
    _angle = std::fmod(_angle + _rotationSpeed * Time::DeltaTime() + WidestTurn, 2 * WidestTurn) - WidestTurn;
    Object().SetLocalEulerAngles({0, _angle, 0});
}

} // namespace Brindle::Maze
