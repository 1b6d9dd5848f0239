/*
 * Keeps the track's moving parts in step with the ship: the lane index, the camera that follows,
 * the road blocks and the ship's look. The lane index is only bookkeeping here; whoever changes it
 * must also move the ship. The road is endless because BlockSpawnerScript moves its rearmost block
 * to the far end, which relies on the order Awake gives the list.
 */
#include "MiniGames/Runner/World/Track.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Brindle::Runner {

GameLaneScript& GameLanesScript::GetRandomLane() const {
    return *_lanes.at(Random::Range(0, static_cast<int>(_lanes.size())));
}

bool GameLanesScript::TrySwitchToTheLeftLane() {
    if (_currentLaneIndex > 0) {
        --_currentLaneIndex;
        return true;
    }
    return false;
}

bool GameLanesScript::TrySwitchToTheRightLane() {
    // The cast comes before the subtraction, so an empty list gives -1 and the switch fails
    // instead of wrapping to a huge unsigned number.
    if (_currentLaneIndex < static_cast<int>(_lanes.size()) - 1) {
        ++_currentLaneIndex;
        return true;
    }
    return false;
}

void GameLanesScript::OnAttach() {
    _lanes = Object().GetComponentsInChildren<GameLaneScript>();
}

void FollowTransformScript::Snap() {
    Vec3 target = _transformToFollow.Position() + _offset;
    if (FixedX) {
        target.x = *FixedX;
    }
    Object().SetPosition(target);
    // Speed left from the last run would otherwise push the camera off the target in the next
    // frame.
    _velocity = Vec3(0);
}

void FollowTransformScript::LateUpdate() {
    const float deltaTime = Time::DeltaTime();
    if (deltaTime <= 0) {
        return;
    }
    Vec3 target = _transformToFollow.Position() + _offset;
    if (FixedX) {
        target.x = *FixedX;
    }
    const Vec3 current = Object().Position();
    // The usual critically damped spring; its polynomial stands in for an exponential and stays below 1 for any step.
    const float omega = 2 / std::max(_smoothTime, 0.0001f);
    // With the default smooth time of 0.01, a frame of 1/60 second gives x of about 3.33 and a
    // decay of about 0.054. A camera at rest then closes about three quarters of its gap in that
    // frame.
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (_velocity + omega * change) * deltaTime;
    _velocity = (_velocity - omega * temp) * decay;
    Object().SetPosition(target + (change + temp) * decay);
}

float BlockSpawnerScript::FirstBlockPositionZ() const {
    return _blocks.empty() ? 0 : _blocks.front()->Position().z;
}

void BlockSpawnerScript::Awake() {
    if (_blocks.size() < 2) {
        return;
    }
    std::ranges::sort(_blocks, {}, [](const SceneObject* block) { return block->Position().z; });
    // The gap between the first two blocks stands for all of them, so blocks have to be evenly
    // spaced.
    _offsetZ = std::abs(_blocks[1]->Position().z - _blocks[0]->Position().z);
    _defaultX = _blocks[0]->Position().x;
    _defaultY = _blocks[0]->Position().y;
}

void BlockSpawnerScript::Update() {
    // Four blocks 50 apart make a track of 200, so a block moves once the ship is more than 100
    // past the rearmost. One block at most moves per frame.
    if (_player.Position().z - FirstBlockPositionZ() > TotalDistanceBetweenBlocks() * _spawnDistancePercentage) {
        MoveBlock();
    }
}

void BlockSpawnerScript::MoveBlock() {
    if (_blocks.empty()) {
        return;
    }
    SceneObject* block = _blocks.front();
    _blocks.erase(_blocks.begin());
    block->SetPosition({_defaultX, _defaultY, _blocks.empty() ? 0 : _blocks.back()->Position().z + _offsetZ});
    _blocks.push_back(block);
}

void RaceThroughShipScript::SetSimpleMode() {
    _isSimpleMode = true;
    _simpleModeObject.SetActive(true);
    _nitroModeObject.SetActive(false);
}

void RaceThroughShipScript::SetNitroMode() {
    _isSimpleMode = false;
    _simpleModeObject.SetActive(false);
    _nitroModeObject.SetActive(true);
}

} // namespace Brindle::Runner
