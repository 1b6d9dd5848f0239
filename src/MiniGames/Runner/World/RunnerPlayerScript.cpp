/*
 * Drives the ship frame by frame. LateUpdate calls Step, where ProcessControls turns nitro,
 * slowdown and stop state into _currentSpeed, and Move then spends that speed against a ray cast
 * ahead. Lane changes come from outside between frames: they set x at once, while Move only adds
 * to z. Hits go out through the collider's own event, and finished boosts and lane switches
 * through the EventBus. Construct must have run before nitro or a lane switch is used, since both
 * reach the sound and UI pointers unchecked.
 */
#include "MiniGames/Runner/World/RunnerPlayerScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Missions/MissionSteps.h"
#include "Foundation/Utils/DateUtils.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"
#include "MiniGames/Runner/Scene/RunnerGameplayControllerScript.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "MiniGames/Runner/VoiceOvers/RunnerVoiceOversScript.h"
#include "MiniGames/Runner/World/Track.h"
#include "MiniGames/Runner/World/TrackItems.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>

namespace Brindle::Runner {

using namespace RunnerPlayerEvents;

namespace {

constexpr char TappedSpaceship[] = "runner_spaceship_tapped";

} // namespace

void RunnerPlayerScript::Construct(RunnerSFXScript& sfx, RunnerVoiceOversScript& voiceOvers,
                                   const RunnerConfigurationScriptableObject& configuration, RunnerUIScript& ui,
                                   RunnerGameplayControllerScript& runnerGameplayController,
                                   AsyncOperationViewControllerScript& asyncOperationViewController) {
    _sfx = &sfx;
    _voiceOvers = &voiceOvers;
    _configuration = &configuration;
    _ui = &ui;
    _runnerGameplayController = &runnerGameplayController;
    _asyncOperationViewController = &asyncOperationViewController;
}

// Keeps the resting rotation that OnStart and the punch effects restore, so it has to be read
// before any tween has turned the ship.
void RunnerPlayerScript::Awake() {
    _currentSpeed = MaxSpeed();
    _shipInitialRotation = _shipTransform.LocalRotation();
    _ship.SetSimpleMode();
}

// Grows linearly with the catches, not compounding: with the defaults, four items give 30 * (1 +
// 0.15 * 4) = 48.
float RunnerPlayerScript::MaxSpeed() const {
    return _maxSpeed * (1 + _maxSpeedModifierPerCollectedItem * static_cast<float>(CollectedItemsCount));
}

// Extra multiplier earned by holding nitro. With the defaults, 10 seconds add 1, and from 50
// seconds on it stays at the cap of 5.
float RunnerPlayerScript::NitroSpeedModifierByTimePressed() const {
    return std::clamp(_nitroSpeedModifierPerSecondPressed * _timeOfNitroBeingActiveInSeconds, 0.0f,
                      _maxNitroSpeedModifier);
}

void RunnerPlayerScript::SetNitroEnabled(bool isNitroEnabled) {
    // Only a real change restarts the timer, so a caller may repeat the same value every frame
    // without losing the time built up.
    if (isNitroEnabled != _isNitroEnabled) {
        _timeOfNitroBeingActiveInSeconds = 0;
    }
    _isNitroEnabled = isNitroEnabled;
}

Vec3 RunnerPlayerScript::PlayerPosition() const {
    return Object().Position();
}

Vec3 RunnerPlayerScript::GetObjectsGenerationPosition() const {
    const Vec3 position = Object().Position();
    // The ship's own z cancels out, which leaves the marker's z combined with the ship's x and y.
    return {position.x, position.y, position.z + (_objectsGenerationPosition.Position().z - position.z)};
}

void RunnerPlayerScript::LateUpdate() {
    // Without a controller the ship counts as not paused and still moves.
    if (_runnerGameplayController && _runnerGameplayController->IsPaused()) {
        return;
    }
    Step(Time::DeltaTime());
}

void RunnerPlayerScript::Step(float deltaTime) {
    ProcessControls(deltaTime);
    // The lock holds back movement only. ProcessControls has already run, so nitro and slowdown
    // times go on counting while the ship stands still.
    if (!_asyncOperationViewController || !_asyncOperationViewController->IsLocked()) {
        Move(deltaTime);
    }
}

void RunnerPlayerScript::ProcessControls(float deltaTime) {
    const float baseSpeed = MaxSpeed();
    float speed = baseSpeed;
    if (_isNitroEnabled) {
        // A stop or a slowdown suspends nitro without clearing _isNitroEnabled, so the boost
        // starts again by itself once the block is over and nitro is still enabled.
        const bool blocked = _stopUntilSwitchingLane || _slowdownTime > 0;
        if (!blocked && _ship.IsSimpleMode()) {
            StartNitro();
        } else if (blocked && !_ship.IsSimpleMode()) {
            StopNitro();
        }
        // A block also throws away the time built up, so the extra multiplier grows from zero
        // afterwards.
        _timeOfNitroBeingActiveInSeconds = blocked ? 0 : _timeOfNitroBeingActiveInSeconds + deltaTime;
        // After 10 seconds at a base speed of 30 this gives 30 * (3 + 1) = 120. While blocked the
        // value is computed too, but one of the two checks below replaces it.
        speed = baseSpeed * (_nitroSpeedMultiplier + NitroSpeedModifierByTimePressed());
    } else if (!_ship.IsSimpleMode()) {
        StopNitro();
    }
    // These checks come after nitro because the later one wins: a slowdown overrides nitro, and a
    // stop overrides both. The slowdown time keeps running out during a stop.
    if (_slowdownTime > 0) {
        speed = baseSpeed * 0.5f;
        _slowdownTime -= deltaTime;
    }
    if (_stopUntilSwitchingLane) {
        speed = 0;
    }
    _currentSpeed = speed;
}

void RunnerPlayerScript::Move(float deltaTime) {
    // The cap keeps a long frame from carrying the ship past what the ray can see. With the
    // defaults a step is at most 34 against a ray of 35, which at speed 240 matters for frames
    // longer than about 0.14 seconds.
    float step = std::clamp(_currentSpeed * deltaTime, 0.0f, _obstacleDetectionDistance - 1);
    const Ray ray{_obstacleDetectorRayStart.Position(), _obstacleDetectorRayStart.Forward()};
    // Only what the track puts in the way counts; the ship's own tap area must not hide it.
    const auto isOnTrack = [](const Collider& found) {
        return found.Object().GetComponent<RaceThroughItemColliderScript>() != nullptr;
    };
    if (const auto hit = RayCast(ray, _obstacleDetectionDistance, isOnTrack)) {
        auto* collider = hit->Target->Object().GetComponent<RaceThroughItemColliderScript>();
        if (collider) {
            const float distance = hit->Distance;
            // A hit counts only when this frame's step would reach past it. At speed 30 and 1/60
            // second the step is 0.5, so something 0.3 ahead is hit and something 0.5 ahead is not
            // yet.
            const bool collided = step > distance;
            if (collided) {
                collider->OnPlayerCollision.Invoke();
            }
            // An item leaves the step whole, so the ship flies through it; only an obstacle
            // shortens the step.
            if (collider->Identifier == RaceThroughObstacleScript::ColliderIdentifier) {
                if (SceneObject* parent = collider->Object().Parent()) {
                    RunObstacleWarning(*parent, deltaTime);
                }
                if (collided) {
                    // Stops 0.1 short of the surface. Once StopUntilSwitchingLane has brought the
                    // speed to 0, the step no longer exceeds that gap and the same obstacle is not
                    // reported again.
                    step = std::max(0.0f, distance - 0.1f);
                }
            }
        }
    }
    _currentDistance += step;
    _totalDistance += step;
    Object().SetPosition(Object().Position() + Vec3(0, 0, step));
}

// Called on frames where the ray meets an obstacle, so the delay counts time with one in sight,
// not time in general.
void RunnerPlayerScript::RunObstacleWarning(SceneObject& obstacleObject, float deltaTime) {
    _obstacleUpcomingPlayedTime -= deltaTime;
    if (_obstacleUpcomingPlayedTime > 0) {
        return;
    }
    // A ship already held at an obstacle gets no stop particles, but the delay restarts and the
    // spoken warning may still play.
    if (!_stopUntilSwitchingLane) {
        if (auto* obstacle = obstacleObject.GetComponent<RaceThroughObstacleScript>();
            obstacle && !obstacle->IsPlayingLeftOrRightParticles()) {
            obstacle->ShowStopParticles();
        }
    }
    _obstacleUpcomingPlayedTime = _obstacleUpcomingPlayedDelay;
    // A warning that is held back because another voice-over is playing is not queued; the next
    // chance comes after the full delay.
    if (_isPlayingObstacleWarningEnabled && _voiceOvers && _voiceOvers->CanPlayHazardWarning()) {
        _voiceOvers->PlayHazardWarning();
    }
}

void RunnerPlayerScript::StartNitro() {
    _ship.SetNitroMode();
    _sfx->PlayNitroStart();
    _sfx->PlayNitroMiddle();
    _nitroStartedAt = Time::GameTime();
}

// Reports how long the boost lasted, measured from StartNitro, so it must run only while the ship
// shows its nitro look. ProcessControls checks that before calling.
void RunnerPlayerScript::StopNitro() {
    const double now = Time::GameTime();
    std::map<std::string, std::any> data{{BoostDurationKey, TimeExtensions::WholeMilliseconds(now - _nitroStartedAt)},
                                         {TutorialModeKey, _tutorialMode},
                                         {PointerShownKey, _ui->TutorialUI().IsNitroHandShown()}};
    _nitroStartedAt = now;
    _ship.SetSimpleMode();
    _sfx->PlayNitroEnd();
    _sfx->StopNitroMiddle();
    EventBus::Emit(PlayerBoostFinished, std::move(data));
}

void RunnerPlayerScript::SwitchToLaneIfPossible(bool toLeft) {
    const bool switched = toLeft ? _lanes.TrySwitchToTheLeftLane() : _lanes.TrySwitchToTheRightLane();
    // On an outer lane nothing happens at all: no sound, no event, and a ship held at an obstacle
    // stays held.
    if (!switched) {
        return;
    }
    const RaceThroughTutorialUIScript& tutorial = _ui->TutorialUI();
    // Collected after the lane index has changed but before the stop flag is cleared, so the event
    // carries the new lane and still tells whether the ship was held. The lane is stored as a
    // GameLaneScript pointer, and a listener must cast the std::any to exactly that type.
    std::map<std::string, std::any> data{
        {CurrentLaneKey, &_lanes.GetCurrentLane()},
        {FromObstacleKey, _stopUntilSwitchingLane},
        {PointerShownKey, tutorial.IsLeftArrowHandShown() || tutorial.IsRightArrowHandShown()},
        {TutorialModeKey, _tutorialMode}};
    UpdateCarPositionOnLane();
    PlayShipRotateAnimation(toLeft);
    _sfx->PlayLaneSwitch();
    _stopUntilSwitchingLane = false;
    EventBus::Emit(PlayerLaneSwitched, std::move(data));
}

// Moves one lane to the right at most and sends no event. Unlike a normal switch it leaves the
// stop flag as it was.
void RunnerPlayerScript::ForceSwitchToRightLaneWithoutAnimation() {
    _lanes.TrySwitchToTheRightLane();
    UpdateCarPositionOnLane();
}

void RunnerPlayerScript::UpdateCarPositionOnLane() {
    const Vec3 position = Object().Position();
    Object().SetPosition({_lanes.GetCurrentLane().LanePositionX(), position.y, position.z});
}

void RunnerPlayerScript::ResetToInitialPosition() {
    Object().SetPosition(_lanes.GetCurrentLane().GetStartingPosition());
}

// The tween is killed before the rotation is restored, so that a running punch cannot write over
// it. Cancelling the smoke keeps puffs of the last run out of the new one.
void RunnerPlayerScript::OnStart() {
    Tweens::Kill(_shipTransform);
    _shipTransform.SetLocalRotation(_shipInitialRotation);
    if (_smokeAnimation && _smokeAnimation->IsRunning()) {
        _smokeAnimation->Cancel();
    }
    _stopUntilSwitchingLane = false;
    _slowdownTime = 0;
}

// Each punch starts from the resting rotation, so quick switches do not add up to a lasting tilt.
// The sign picks the side: 10 degrees for left, -10 for right.
void RunnerPlayerScript::PlayShipRotateAnimation(bool isLeft) {
    _shipTransform.SetLocalRotation(_shipInitialRotation);
    Tweens::Kill(_shipTransform);
    Tweens::PunchRotation(_shipTransform, {0, 0, isLeft ? 10.0f : -10.0f}, 0.5f, 3, 1);
}

void RunnerPlayerScript::PlayIncorrectEffect() {
    Tweens::Kill(_shipTransform);
    _shipTransform.SetLocalRotation(_shipInitialRotation);
    Tweens::PunchRotation(_shipTransform, {0, 40, 0}, 1, 10, 1);
    _smokeAnimation = std::make_shared<Mission>();
    for (int puff = 0; puff < _smokePuffCount; ++puff) {
        _smokeAnimation->Add<CallbackStep>(*this, [this] { CreateSmokePuffAtRandomPlace(); });
        // All the delays are drawn here, before the mission starts. Ten puffs with 0.2 to 0.9
        // seconds after each make the effect last about 2 to 9 seconds.
        _smokeAnimation->Add<DelayStep>(Random::Range(_minSmokePuffDelay, _maxSmokePuffDelay));
    }
    _smokeAnimation->StartMission();
}

void RunnerPlayerScript::CreateSmokePuffAtRandomPlace() {
    if (!_configuration || !_configuration->PlayerSmokePuffPrefab || !Object().Parent()) {
        return;
    }
    const float a = Random::Value();
    // Drawn into separate variables because C++ does not fix the order in which function arguments
    // are evaluated. The fourth value scales the whole offset, so it sets how far from the ship
    // the puff lands.
    const float b = Random::Value();
    const float c = Random::Value();
    const float d = Random::Value();
    // Created under the ship's parent, not the ship, so the puff stays behind while the ship flies
    // on.
    SceneObject& puff = _configuration->PlayerSmokePuffPrefab(*Object().Parent());
    puff.SetPosition(Object().Position() + Vec3(a * d, b * d, c * d));
}

void RunnerPlayerScript::OnTapped() {
    EventBus::Emit(TappedSpaceship);
}

} // namespace Brindle::Runner
