#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"

#include <functional>
#include <optional>

namespace Brindle {
class Analytics;
class Animator;
} // namespace Brindle

namespace Brindle::Maze {

class MazeGridHolderScript;
class MazeInputData;

/// Something that stands on a cell of the maze.
class MazeSpriteScript : public Component {
public:
    void Construct(MazeGridHolderScript& gridHolder, Analytics& analytics);

    void SetMazeMap(const MazeMapModel* mazeMap) { _mazeMap = mazeMap; }
    TileLocation Position;
    /// Refuses a cell outside the map or one that cannot be walked.
    bool SetPosition(int x, int y);
    void SetPhysicalPosition(int x, int y);

protected:
    const MazeMapModel* _mazeMap = nullptr;
    MazeGridHolderScript* _gridHolder = nullptr;
    Analytics* _analytics = nullptr;
};

/// The child's character, walking from waypoint to waypoint with a waddle that faces the way it goes.
class MazePlayerScript final : public MazeSpriteScript {
public:
    static constexpr float DefaultMoveSpeed = 5;

    /// `model` holds the picture; `animator` has the states "Idle" and "Walk".
    MazePlayerScript(SceneObject& model, Animator& animator) : _model(model), _animator(animator) {}

    float MoveSpeed = DefaultMoveSpeed;
    bool IsIdle() const { return _isIdle; }
    std::function<void()> OnMoveStart;
    std::function<void()> OnMoveEnd;

    void Setup(const MazeInputData& inputData);
    void MoveAlongTiles(const std::vector<const MazeTileModel*>& tiles);
    void SetAnimationState(std::optional<MazeTileDirection> direction);
    void StopMovement();
    void SetIdle(bool isIdle);
    void Pause();
    void Resume();
    void OnTapped();

private:
    void SetPicture(std::string_view pose);

    SceneObject& _model;
    Animator& _animator;
    std::string _figure;
    Sequence _currentSequence;
    bool _isIdle = true;
};

/// What the child walks to. It grows for a moment when the spotlight finds it.
class MazeGoalScript final : public MazeSpriteScript {
public:
    explicit MazeGoalScript(SceneObject& objectRoot) : _objectRoot(objectRoot) {}

    void Setup(const MazeInputData& inputData);
    void ToggleScale() { ToggleScale(1.2f, 0.25f, 0, 0.25f); }
    void ToggleScale(float peakScale, float delayBefore, float delayOnPeak, float transitionTime);
    /// The goal's place on the screen, from 0 to 1.
    Vec2 GetNormalizedPosition() const;
    void Pause();
    void Resume();
    void OnTapped();

private:
    SceneObject& _objectRoot;
    Sequence _idle;
};

/// Moves the player along the corridor in a direction, one walk at a time.
class MazePlayerControllerScript final : public Component {
public:
    void Construct(MazePlayerScript& player) { _player = &player; }

    void SetMazeMap(const MazeMapModel* mazeMap) { _mazeMap = mazeMap; }
    bool CanMoveInDirection(MazeTileDirection direction) const;
    /// False when the player is walking or the way is closed.
    bool Move(MazeTileDirection direction);

private:
    MazePlayerScript* _player = nullptr;
    const MazeMapModel* _mazeMap = nullptr;
};

} // namespace Brindle::Maze
