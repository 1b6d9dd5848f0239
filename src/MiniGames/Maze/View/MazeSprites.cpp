/*
 * Places the walker and the goal on maze cells, and plays the walk, the goal's bob and its brief
 * growth as tween sequences. A walk begins in the controller, which asks the map for the path to
 * the next waypoint and hands it to the player. The player's idle flag ties the two together: it
 * is cleared when a walk starts, set again when the walk completes or is stopped, and no new walk
 * is accepted in between.
 */
#include "MiniGames/Maze/View/MazeSprites.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Maze/Scene/MazeInputData.h"
#include "MiniGames/Maze/View/MazeGridView.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/MazeAnalyticsEvents.h"

namespace Brindle::Maze {

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

void MazeSpriteScript::Construct(MazeGridHolderScript& gridHolder, Analytics& analytics) {
    _gridHolder = &gridHolder;
    _analytics = &analytics;
}

bool MazeSpriteScript::SetPosition(int x, int y) {
    // The null and range tests must come before At, which is reached only with a valid cell. x is
    // the row and y the column, so a map of 5 rows accepts x from 0 to 4.
    if (x < 0 || !_mazeMap || y < 0 || x > _mazeMap->Rows() - 1 || y > _mazeMap->Columns() - 1 ||
        !_mazeMap->Tiles().At(x, y).IsWalkable()) {
        return false;
    }
    Position = {x, y};
    SetPhysicalPosition(x, y);
    return true;
}

// Moves only the scene object and checks nothing; Position stays as it was. Row 2, column 3
// becomes tilemap cell (-2, -3), which lies at x = 0.5 and y = -1.4425 in the world.
void MazeSpriteScript::SetPhysicalPosition(int x, int y) {
    const TileLocation cell = MazeGridHolderScript::ToTilemapCoordinates({x, y});
    Object().SetPosition(MazeGridHolderScript::GetWorldPositionForTile(cell.X, cell.Y));
}

void MazePlayerScript::Setup(const MazeInputData& inputData) {
    _model.DestroyChildren();
    _figure = inputData.MainCharacterFigure;
    if (inputData.Goal && inputData.Goal->FCScenenode) {
        inputData.Goal->FCScenenode(_model);
    }
}

void MazePlayerScript::MoveAlongTiles(const std::vector<const MazeTileModel*>& tiles) {
    if (!_isIdle || tiles.empty()) {
        return;
    }
    // Keeps the steps in time with the ground covered: a MoveSpeed of 10 against the default 5
    // plays the animation at double speed.
    _animator.Speed = MoveSpeed / DefaultMoveSpeed;
    _isIdle = false;
    if (OnMoveStart) {
        OnMoveStart();
    }
    _currentSequence = Sequence(this);
    const float step = 1 / MoveSpeed;
    for (size_t index = 0; index < tiles.size(); ++index) {
        const MazeTileModel& tile = *tiles[index];
        const TileLocation cell = MazeGridHolderScript::ToTilemapCoordinates(tile.Location());
        // Bends turn the walker as it reaches them.
        if (index + 1 < tiles.size()) {
            // Tile `index` is due at step * (index + 1). At speed 5 a step is 0.2 s, so three
            // tiles turn the walker at 0.2 and 0.4 s, and the last tile needs no turn.
            const auto turn = tile.GetDirectionToTile(*tiles[index + 1]);
            _currentSequence.InsertCallback(step * static_cast<float>(index + 1),
                                            [this, turn] { SetAnimationState(turn); });
        }
        _currentSequence.Append(
            Tweens::Move(Object(), MazeGridHolderScript::GetWorldPositionForTile(cell.X, cell.Y), step)
                .SetEase(Ease::Linear));
    }
    _currentSequence.OnComplete(this, [this] {
        // Idle is set before OnMoveEnd runs, so a handler may start the next walk at once.
        SetIdle(true);
        if (OnMoveEnd) {
            OnMoveEnd();
        }
    });
}

void MazePlayerScript::SetAnimationState(std::optional<MazeTileDirection> direction) {
    if (!direction) {
        SetPicture("idle");
        _animator.Play("Idle");
        return;
    }
    SetPicture(Lowered(ToFriendlyString(*direction)));
    // A turn in mid-walk changes the picture only and leaves the running animation alone.
    if (_animator.CurrentState() != "Walk") {
        _animator.Play("Walk");
    }
}

// A figure without a sprite for the pose keeps the picture it has.
void MazePlayerScript::SetPicture(std::string_view pose) {
    if (auto* picture = _model.GetComponentInChildren<SpriteRenderer>()) {
        const std::string sprite = _figure + "_" + std::string(pose);
        if (Assets::HasSprite(sprite)) {
            picture->SetSprite(Assets::GetSprite(sprite));
        }
    }
}

void MazePlayerScript::StopMovement() {
    _currentSequence.Kill();
    SetIdle(true);
}

void MazePlayerScript::SetIdle(bool isIdle) {
    _isIdle = isIdle;
    if (isIdle) {
        SetAnimationState(std::nullopt);
    }
}

void MazePlayerScript::Pause() {
    _currentSequence.Pause();
    _animator.Speed = 0;
}

void MazePlayerScript::Resume() {
    _currentSequence.Play();
    _animator.Speed = 1;
}

void MazePlayerScript::OnTapped() {
    _analytics->LogEvent(MazeAnalyticsEvents::FCTapped);
}

void MazeGoalScript::Setup(const MazeInputData& inputData) {
    _objectRoot.DestroyChildren();
    if (inputData.Goal && inputData.Goal->GoalScenenode) {
        inputData.Goal->GoalScenenode(_objectRoot);
    }
    // A slow bob, so the goal looks alive while the child thinks.
    _idle.Kill();
    // Each pass lasts 2.4 s and ends at height 0, where the next one starts.
    _idle = Sequence(this);
    _idle.Append(Tweens::LocalMoveY(_objectRoot, 0.12f, 1.2f).SetEase(Ease::InOutSine))
        .Append(Tweens::LocalMoveY(_objectRoot, 0, 1.2f).SetEase(Ease::InOutSine))
        .SetLoops(Tween::Forever);
}

void MazeGoalScript::ToggleScale(float peakScale, float delayBefore, float delayOnPeak, float transitionTime) {
    Sequence(this)
        .AppendInterval(delayBefore)
        .Append(Tweens::Scale(_objectRoot, peakScale, transitionTime))
        .AppendInterval(delayOnPeak)
        .Append(Tweens::Scale(_objectRoot, 1, transitionTime));
}

// Follows the bob, since that moves the same object. Without a main camera it gives the middle of
// the screen.
Vec2 MazeGoalScript::GetNormalizedPosition() const {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return {0.5f, 0.5f};
    }
    return Vec2(camera->WorldToViewportPoint(_objectRoot.Position() + Vec3(0, 0.35f, 0)));
}

void MazeGoalScript::Pause() {
    _idle.Pause();
}

void MazeGoalScript::Resume() {
    _idle.Play();
}

void MazeGoalScript::OnTapped() {
    _analytics->LogEvent(MazeAnalyticsEvents::TargetTapped);
}

// False without a map, which also shields the map accesses in Move. The player's Position must
// already be a cell of the map.
bool MazePlayerControllerScript::CanMoveInDirection(MazeTileDirection direction) const {
    return _mazeMap && _mazeMap->TileHasPath(_mazeMap->Tiles().At(_player->Position.X, _player->Position.Y), direction);
}

bool MazePlayerControllerScript::Move(MazeTileDirection direction) {
    if (!_player->IsIdle() || !CanMoveInDirection(direction)) {
        return false;
    }
    const auto path =
        _mazeMap->GetNextWaypointPath(_mazeMap->Tiles().At(_player->Position.X, _player->Position.Y), direction);
    if (path.empty()) {
        return false;
    }
    _player->MoveAlongTiles(path);
    // Faces the walker along the first leg; MoveAlongTiles schedules only the later turns.
    _player->SetAnimationState(direction);
    // Position names the destination as soon as the walk starts, while the figure is still on its
    // way.
    _player->Position = path.back()->Location();
    return true;
}

} // namespace Brindle::Maze
