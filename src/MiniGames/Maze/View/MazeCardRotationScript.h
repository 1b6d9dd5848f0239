#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Brindle::Maze {

/// Turns the picture left in a sign about its own up axis, so that the word the child may say looks alive.
class MazeCardRotationScript final : public Component {
public:
    static constexpr float DefaultRotationSpeed = 20;
    /// The picture is flat: past this angle it would thin to a line, and beyond a quarter turn it would show
    /// mirrored, so the turn starts again from the same look on the other side instead.
    static constexpr float WidestTurn = 65;

    bool IsRotating() const { return _isRotating; }
    void SetRotating(bool isRotating) { _isRotating = isRotating; }
    /// A new picture starts facing the child.
    void Restart();
    float Angle() const { return _angle; }

    void Update() override;

private:
    bool _isRotating = true;
    float _rotationSpeed = DefaultRotationSpeed;
    float _angle = 0;
};

} // namespace Brindle::Maze
