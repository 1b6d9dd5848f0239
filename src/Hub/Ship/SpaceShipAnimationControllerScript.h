#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle {
class Analytics;
class Animator;
class AudioSource;
class Button;
} // namespace Brindle

namespace Brindle::Hub {

/// The targets of the ship's prepared animations. Only the parking place is used.
namespace SpaceShipAnimationIds {
inline constexpr int ParkngLotAnimationId = 0;
inline constexpr int RunnerGameAnimationId = 1;
inline constexpr int DressUpGameAnimationId = 2;
inline constexpr int ARGameAnimationId = 3;
inline constexpr int CookingGameAnimationId = 4;
inline constexpr int MazeGameAnimationId = 5;
} // namespace SpaceShipAnimationIds

/// The child's ship. It flies in on the first visit, waits on its pad, and flies to a game.
/// The script sits above the ship, so that it listens while the ship is hidden.
class SpaceShipAnimationControllerScript final : public Component {
public:
    /// The animator's states: parked at the pad, and the arrival, whose "landed" event marks the touch-down.
    static constexpr char ParkedState[] = "parked";
    static constexpr char FlyInState[] = "fly_in";
    static constexpr char LandedEvent[] = "landed";

    struct Parts {
        /// Its object is the ship, whose parent shares the coordinates of the map's items.
        Animator& Animation;
        AudioSource& ShipLandingSound;
        AudioSource& ShipFlyTowardsMiniGameSound;
        /// The ship answers a tap while it is parked.
        Button& Hull;
        /// Burns while the ship flies.
        SceneObject& Flame;
    };

    explicit SpaceShipAnimationControllerScript(Parts parts) : _parts(parts) {}

    void Construct(Analytics& analytics) { _analytics = &analytics; }

    void EnableAnimator();

    /// The top of the climb with which a flight begins.
    Vec2 AscendPosition{330, 200};
    float ShipScaleUpFactor = 1.3f;
    /// Where the ship rests on its pad, to which it comes back when a launch is called off.
    Vec2 ParkedPosition{0};
    float ShipScaleDownFactor = 0.8f;

    SceneObject& SpaceShip() const;
    /// What the animator was last told: the arrival, and the target of the prepared animations.
    bool FlyIn() const { return _flyIn; }
    int ToMiniGame() const { return _toMiniGame; }
    /// From a take-off until the ship is parked again.
    bool IsOnMission() const { return _isOnMission; }
    /// The game of the present flight.
    const MiniGameIdSO& MiniGameId() const { return _miniGameId; }

    /// Turns a flight back to where it began, while it is still under way.
    void OnShowFlyAnimationBackwards();

    /// The angle in the plane of the screen that points the ship's nose at the target.
    float GetRotationTowardObject(const SceneObject& targetObject) const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnFlyIn();
    void BackToParkingLot();
    void PlaySpaceshipAnimation(SceneObject& miniGameItem, const MiniGameIdSO& miniGameId);
    void InitiateMiniGameLaunch();
    void OnHullTapped();

    Parts _parts;
    Analytics* _analytics = nullptr;
    Sequence _animationSequence;
    MiniGameIdSO _miniGameId;
    bool _flyIn = false;
    bool _isOnMission = false;
    int _toMiniGame = SpaceShipAnimationIds::ParkngLotAnimationId;
};

/// Receives the touch-down from the arrival animation.
class SpaceShipLandedControllerScript final : public Component {
public:
    void SpaceShipLanded();
};

/// The sparkles round the parked ship.
class ShipEffectsControllerScript final : public Component {
public:
    explicit ShipEffectsControllerScript(SceneObject& particlesWrapper) : ParticlesWrapper(particlesWrapper) {}

    void ShowParticles();
    void HideParticles();

    SceneObject& ParticlesWrapper;

protected:
    void OnEnable() override;
};

} // namespace Brindle::Hub
