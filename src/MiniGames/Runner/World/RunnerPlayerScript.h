/*
 * Holds the ship's tuning values and run state, and the switches other scripts use to steer it.
 * The setters mostly just store a value; it takes effect when the next Step reads it. The scene
 * parts come by reference in the constructor, the services by pointer through Construct, and none
 * of them is owned here.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <memory>

namespace Brindle {
class AsyncOperationViewControllerScript;
class Mission;
} // namespace Brindle

namespace Brindle::Runner {

class GameLanesScript;
class RaceThroughShipScript;
class RunnerGameplayControllerScript;
class RunnerSFXScript;
class RunnerUIScript;
class RunnerVoiceOversScript;
struct RunnerConfigurationScriptableObject;

namespace RunnerPlayerEvents {
inline constexpr char PlayerLaneSwitched[] = "player_lane_switched";
inline constexpr char PlayerBoostFinished[] = "player_boost_finished";
inline constexpr char CurrentLaneKey[] = "CurrentLane";
inline constexpr char FromObstacleKey[] = "FromObstacle";
inline constexpr char BoostDurationKey[] = "BoostDuration";
inline constexpr char PointerShownKey[] = "PointerShown";
inline constexpr char TutorialModeKey[] = "IsTutorial";
} // namespace RunnerPlayerEvents

/// The child's ship. It flies along +z, faster with each word caught and while nitro is held, and looks ahead with a
/// ray so that it stops in front of an obstacle and flies through the word it catches.
class RunnerPlayerScript final : public Component {
public:
    RunnerPlayerScript(SceneObject& shipTransform, RaceThroughShipScript& ship, SceneObject& rayStart,
                       SceneObject& objectsGenerationPosition, GameLanesScript& lanes)
        : _shipTransform(shipTransform), _ship(ship), _obstacleDetectorRayStart(rayStart),
          _objectsGenerationPosition(objectsGenerationPosition), _lanes(lanes) {}

    void Construct(RunnerSFXScript& sfx, RunnerVoiceOversScript& voiceOvers,
                   const RunnerConfigurationScriptableObject& configuration, RunnerUIScript& ui,
                   RunnerGameplayControllerScript& runnerGameplayController,
                   AsyncOperationViewControllerScript& asyncOperationViewController);

    void SwitchToLaneIfPossible(bool toLeft);
    void SwitchToLeftLaneIfPossible() { SwitchToLaneIfPossible(true); }
    void SwitchToRightLaneIfPossible() { SwitchToLaneIfPossible(false); }
    void ForceSwitchToRightLaneWithoutAnimation();
    void UpdateCarPositionOnLane();
    void ResetToInitialPosition();

    void OnStart();
    // Holds the speed at 0 until a successful lane switch, OnStart or the reset below clears the
    // flag.
    void StopUntilSwitchingLane() { _stopUntilSwitchingLane = true; }
    void ResetStopUntilSwitchingLane() { _stopUntilSwitchingLane = false; }
    bool IsStoppedUntilSwitchingLane() const { return _stopUntilSwitchingLane; }
    // Replaces the time left instead of adding to it. While it runs the ship flies at half its
    // maximum speed, and an active boost is broken off.
    void SlowDownFor(float seconds) { _slowdownTime = seconds; }
    void SetTutorialMode(bool isTutorial) { _tutorialMode = isTutorial; }
    void SetPlayingObstacleWarningEnabled(bool enabled) { _isPlayingObstacleWarningEnabled = enabled; }

    void SetNitroEnabled(bool isNitroEnabled);
    bool IsNitroEnabled() const { return _isNitroEnabled; }
    float TimeOfNitroBeingActiveInSeconds() const { return _timeOfNitroBeingActiveInSeconds; }
    void ResetNitroTime() { _timeOfNitroBeingActiveInSeconds = 0; }

    Vec3 PlayerPosition() const;
    Vec3 GetObjectsGenerationPosition() const;
    float GetCurrentDistance() const { return _currentDistance; }
    float GetTotalDistance() const { return _totalDistance; }
    // The speed chosen by the last ProcessControls. It stays above 0 while the lock keeps the ship
    // from moving.
    float CurrentSpeed() const { return _currentSpeed; }
    // Read by MaxSpeed on every call, so a change alters the speed from the next frame.
    int CollectedItemsCount = 0;
    float MaxSpeed() const;
    void SetMaxSpeed(float maxSpeed) { _maxSpeed = maxSpeed; }
    // The plain value, without the gain from collected items that MaxSpeed adds.
    float BaseMaxSpeed() const { return _maxSpeed; }
    float MaxSpeedModifierPerCollectedItem() const { return _maxSpeedModifierPerCollectedItem; }
    float NitroSpeedModifierByTimePressed() const;
    // ProcessControls works out the same sum for itself, so the two have to change together. The
    // result does not depend on whether nitro is on.
    float NitroSpeedMultiplier() const { return _nitroSpeedMultiplier + NitroSpeedModifierByTimePressed(); }
    // Sets only the fixed part; the part earned by holding nitro comes on top.
    void SetNitroSpeedMultiplier(float multiplier) { _nitroSpeedMultiplier = multiplier; }
    /// The largest step of a frame, so that the ray always sees an obstacle before the ship passes it.
    float ObstacleDetectionDistance() const { return _obstacleDetectionDistance; }

    void PlayIncorrectEffect();
    void PlayShipRotateAnimation(bool isLeft);
    void CreateSmokePuffAtRandomPlace();
    void OnTapped();

    /// The controls and the movement of one frame, as the late update runs them.
    void Step(float deltaTime);

private:
    void Awake() override;
    void LateUpdate() override;
    void ProcessControls(float deltaTime);
    void Move(float deltaTime);
    void StartNitro();
    void StopNitro();
    void RunObstacleWarning(SceneObject& obstacle, float deltaTime);

    SceneObject& _shipTransform;
    RaceThroughShipScript& _ship;
    SceneObject& _obstacleDetectorRayStart;
    SceneObject& _objectsGenerationPosition;
    GameLanesScript& _lanes;
    // Used without a null check when nitro starts or stops and when the lane changes.
    RunnerSFXScript* _sfx = nullptr;
    RunnerVoiceOversScript* _voiceOvers = nullptr;
    const RunnerConfigurationScriptableObject* _configuration = nullptr;
    RunnerUIScript* _ui = nullptr;
    // Null means never paused.
    RunnerGameplayControllerScript* _runnerGameplayController = nullptr;
    // Null means never locked.
    AsyncOperationViewControllerScript* _asyncOperationViewController = nullptr;

    float _maxSpeed = 30;
    float _nitroSpeedMultiplier = 3;
    float _nitroSpeedModifierPerSecondPressed = 0.1f;
    float _maxSpeedModifierPerCollectedItem = 0.15f;
    // Must be at least 1: Move uses this value minus 1 as the upper bound of std::clamp, which is
    // undefined when it lies below the lower bound of 0.
    float _obstacleDetectionDistance = 35;
    // Must not be negative, for the same std::clamp rule. With the multiplier of 3 it limits nitro
    // to 8 times the maximum speed.
    float _maxNitroSpeedModifier = 5;
    float _timeOfNitroBeingActiveInSeconds = 0;
    // Awake replaces this with MaxSpeed, so the initial value does not last into the run.
    float _currentSpeed = 20;
    float _currentDistance = 0;
    float _totalDistance = 0;
    float _slowdownTime = 0;
    int _smokePuffCount = 10;
    float _minSmokePuffDelay = 0.2f;
    float _maxSmokePuffDelay = 0.9f;
    // Starts at 0 so that the first obstacle in sight is warned about at once.
    float _obstacleUpcomingPlayedTime = 0;
    float _obstacleUpcomingPlayedDelay = 5;
    // A placeholder until Awake reads the ship's real resting rotation.
    Quat _shipInitialRotation{1, 0, 0, 0};
    bool _stopUntilSwitchingLane = false;
    bool _isNitroEnabled = false;
    bool _isPlayingObstacleWarningEnabled = true;
    double _nitroStartedAt = 0;
    bool _tutorialMode = false;
    // Kept after the start so that OnStart can cancel puffs still to come.
    std::shared_ptr<Mission> _smokeAnimation;
};

} // namespace Brindle::Runner
