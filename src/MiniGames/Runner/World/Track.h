#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Brindle {
class SceneObject;
}

namespace Brindle::Runner {

/// One lane of the track, at a fixed x.
class GameLaneScript final : public Component {
public:
    GameLaneScript(float laneXPosition, int identifier) : _laneXPosition(laneXPosition), _identifier(identifier) {}

    float LanePositionX() const { return _laneXPosition; }
    int GetIdentifier() const { return _identifier; }
    /// Where the ship starts on this lane.
    Vec3 GetStartingPosition() const { return {_laneXPosition, 2.8f, 0}; }

private:
    float _laneXPosition;
    int _identifier;
};

/// The lanes among its children, left first, and the one the ship is on.
class GameLanesScript final : public Component {
public:
    explicit GameLanesScript(int currentLaneIndex = 0) : _currentLaneIndex(currentLaneIndex) {}

    GameLaneScript& GetCurrentLane() const { return *_lanes.at(_currentLaneIndex); }
    GameLaneScript& GetLeftLane() const { return *_lanes.at(_leftLaneIndex); }
    GameLaneScript& GetRightLane() const { return *_lanes.at(_rightLaneIndex); }
    GameLaneScript& GetRandomLane() const;
    /// False, and no change, when the ship is already on the outer lane.
    bool TrySwitchToTheLeftLane();
    bool TrySwitchToTheRightLane();
    void SetCurrentLaneIndex(int index) { _currentLaneIndex = index; }
    bool IsCurrentLeftLane() const { return _currentLaneIndex == _leftLaneIndex; }
    bool IsCurrentRightLane() const { return _currentLaneIndex == _rightLaneIndex; }

private:
    void OnAttach() override;
    void OnChildrenChanged() override { OnAttach(); }

    std::vector<GameLaneScript*> _lanes;
    int _currentLaneIndex;
    int _leftLaneIndex = 0;
    int _rightLaneIndex = 1;
};

/// Keeps the camera behind what it follows, damped critically so that a long frame cannot make it overshoot.
class FollowTransformScript final : public Component {
public:
    FollowTransformScript(SceneObject& transformToFollow, Vec3 offset, float smoothTime = 0.01f)
        : _transformToFollow(transformToFollow), _offset(offset), _smoothTime(smoothTime) {}

    /// The track's centre line, so that both lanes stay in view and a lane switch does not jolt the view.
    std::optional<float> FixedX;

    float ZOffset() const { return _offset.z; }
    void SetZOffset(float zOffset) { _offset.z = zOffset; }
    /// Jumps there, for a new run.
    void Snap();

private:
    void LateUpdate() override;

    SceneObject& _transformToFollow;
    Vec3 _offset;
    float _smoothTime;
    Vec3 _velocity{0};
};

/// The track's blocks, rearmost first; the rearmost moves to the front once the ship is half a track past it.
class BlockSpawnerScript final : public Component {
public:
    BlockSpawnerScript(std::vector<SceneObject*> blocks, SceneObject& player, float spawnDistancePercentage = 0.5f)
        : _blocks(std::move(blocks)), _player(player), _spawnDistancePercentage(spawnDistancePercentage) {}

    float OffsetZ() const { return _offsetZ; }
    float TotalDistanceBetweenBlocks() const { return _offsetZ * static_cast<float>(_blocks.size()); }
    float FirstBlockPositionZ() const;
    const std::vector<SceneObject*>& Blocks() const { return _blocks; }
    void MoveBlock();

private:
    void Awake() override;
    void Update() override;

    std::vector<SceneObject*> _blocks;
    SceneObject& _player;
    float _spawnDistancePercentage;
    float _offsetZ = 0;
    float _defaultX = 0;
    float _defaultY = 0;
};

/// The ship's two looks.
class RaceThroughShipScript final : public Component {
public:
    RaceThroughShipScript(SceneObject& simpleModeObject, SceneObject& nitroModeObject)
        : _simpleModeObject(simpleModeObject), _nitroModeObject(nitroModeObject) {}

    bool IsSimpleMode() const { return _isSimpleMode; }
    void SetSimpleMode();
    void SetNitroMode();

private:
    SceneObject& _simpleModeObject;
    SceneObject& _nitroModeObject;
    bool _isSimpleMode = true;
};

} // namespace Brindle::Runner
