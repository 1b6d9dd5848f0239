/*
 * Moves the ship between its pad and the games, by the animator for the arrival and the rest, and
 * by a tween sequence for flights. The two take turns: a flight switches the animator off, and
 * parking switches it on again. An arrival runs from OnFlyIn through the landed event to
 * BackToParkingLot; a flight runs from PlaySpaceshipAnimation to InitiateMiniGameLaunch, which
 * announces that the game is reached. The flags for arrival and mission decide whether a tap
 * counts and how the ship gets home, and the sparkles follow the shared events.
 */
#include "Hub/Ship/SpaceShipAnimationControllerScript.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Hub/Map/MapEvents.h"
#include "Hub/Ship/SpaceshipEvents.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

#include <numbers>

namespace Brindle::Hub {

SceneObject& SpaceShipAnimationControllerScript::SpaceShip() const {
    return _parts.Animation.Object();
}

void SpaceShipAnimationControllerScript::EnableAnimator() {
    _parts.Animation.SetEnabled(true);
}

void SpaceShipAnimationControllerScript::Start() {
    EventBus::Listen(MapMessages::SpaceShipFlyIn, this, &SpaceShipAnimationControllerScript::OnFlyIn);
    EventBus::Listen(MapMessages::ShowIdleAnimation, this, &SpaceShipAnimationControllerScript::BackToParkingLot);
    _parts.Hull.OnClick.Add(this, &SpaceShipAnimationControllerScript::OnHullTapped);
    // The animator reports its events by name, so the string in the state and LandedEvent must
    // stay the same constant.
    _parts.Animation.OnEvent.Add(this, [this](const std::string& name) {
        if (name == LandedEvent) {
            SpaceShip().GetOrAddComponent<SpaceShipLandedControllerScript>().SpaceShipLanded();
        }
    });
}

void SpaceShipAnimationControllerScript::OnEnable() {
    auto& events = Global<SpaceshipEvents>();
    events.OnShowFlyAnimationTowardsMiniGame.Add(WhileEnabled(), this,
                                                 &SpaceShipAnimationControllerScript::PlaySpaceshipAnimation);
    events.OnShowFlyAnimationBackwards.Add(WhileEnabled(), this,
                                           &SpaceShipAnimationControllerScript::OnShowFlyAnimationBackwards);
}

void SpaceShipAnimationControllerScript::OnHullTapped() {
    // During an arrival or a flight the ship is already being moved and scaled, so a tap does
    // nothing.
    if (_flyIn || _isOnMission) {
        return;
    }
    EventBus::Emit(WrapperAnalyticsEvents::TapOnTheSpaceship);
    Tweens::PunchScale(SpaceShip(), Vec3(0.12f, 0.18f, 0), 0.45f, 8);
}

void SpaceShipAnimationControllerScript::OnFlyIn() {
    _parts.ShipLandingSound.Play();
    SpaceShip().SetActive(true);
    // A child who left during the intro comes back with the animator off, and would otherwise never land.
    EnableAnimator();
    // Stays set until the landed event leads to BackToParkingLot, which clears it.
    _flyIn = true;
    _parts.Animation.Play(FlyInState);
}

// Answers ShowIdleAnimation, both after an arrival and when the ship has to come home from a
// flight.
void SpaceShipAnimationControllerScript::BackToParkingLot() {
    SceneObject& ship = SpaceShip();
    ship.SetActive(true);
    _animationSequence.Kill();
    // Has to be read before the flag is cleared below, since it chooses between flying home and
    // parking on the spot.
    const bool wasAway = _isOnMission;
    _flyIn = false;
    _isOnMission = false;
    _toMiniGame = SpaceShipAnimationIds::ParkngLotAnimationId;
    if (wasAway) {
        // A launch that was called off brings the ship home, rather than making it jump there.
        constexpr float Seconds = 0.9f;
        // The nearest whole turn, so the ship rights itself by half a circle at most: from 300
        // degrees it goes on to 360, from 100 back to 0.
        const float upright = std::round(ship.LocalAngle() / 360) * 360;
        _animationSequence = Sequence(ship);
        _animationSequence.Append(Tweens::LocalMove(ship, ParkedPosition, Seconds))
            .Join(Tweens::Scale(ship, 1, Seconds))
            .Join(Tweens::Rotate(ship, upright, Seconds))
            .OnComplete(*this,
                        [this] {
                            // Only now may the animator take over; any earlier, its parked keys
                            // would pull the ship to the pad at once.
                            EnableAnimator();
                            _parts.Animation.Play(ParkedState);
                        })
            .Play();
    } else {
        EnableAnimator();
        _parts.Animation.Play(ParkedState);
    }
    // Sent at once, even while the ship still has its 0.9 seconds home to fly. A new flight may
    // begin in that time; it kills this sequence and sets off from where the ship is.
    Global<SpaceshipEvents>().OnShipLanded.Invoke();
    EventBus::Emit(MapMessages::EnableMiniGamesButtons);
}

float SpaceShipAnimationControllerScript::GetRotationTowardObject(const SceneObject& targetObject) const {
    // The flight ignores depth: the nose, which points up in the picture, turns to the target on the screen.
    const Vec3 way = targetObject.Position() - SpaceShip().Position();
    // With no direction to turn to, the ship keeps its angle.
    if (way.x == 0 && way.y == 0) {
        return SpaceShip().LocalAngle();
    }
    // The 90 is taken off because the nose points up at angle 0: a target straight above gives 0,
    // one to the right gives -90.
    return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> - 90;
}

// Construct must have run before the first flight, because _analytics starts as null.
void SpaceShipAnimationControllerScript::PlaySpaceshipAnimation(SceneObject& miniGameItem,
                                                                const MiniGameIdSO& miniGameId) {
    _analytics->LogEventWithParam(WrapperAnalyticsEvents::OnWrapperSpaceshipLaunch, AnalyticsType::Tarvex,
                                  {{WrapperAnalyticsEvents::GameNameParam, miniGameId.Value}});
    _parts.ShipFlyTowardsMiniGameSound.Play();
    _miniGameId = miniGameId;
    _isOnMission = true;
    // The parked state sets position, angle and scale, and would fight the tweens below over them.
    _parts.Animation.SetEnabled(false);

    SceneObject& ship = SpaceShip();
    // The shortest turn, so that the ship never swings round more than half a circle before it sets off.
    const float angle = ship.LocalAngle();
    float toAngle = GetRotationTowardObject(miniGameItem);
    // The raw angle can lie more than half a circle away. From 0 to a target at -225, the
    // remainder gives 135, a shorter turn the other way.
    toAngle = angle + std::remainder(toAngle - angle, 360.0f);
    const Vec3 target = miniGameItem.LocalPosition();

    _animationSequence.Kill();
    // The animator, which lit the flame for the arrival, is off now; its flicker goes on across.
    Tweens::ScaleX(_parts.Flame, 1, 0.25f);
    _animationSequence = Sequence(ship);
    // One second of climb, one of turning, then a dash of half a second to the game. The added 360
    // is a full roll that ends on the same heading.
    _animationSequence.Append(Tweens::LocalMove(ship, AscendPosition, 1))
        .Join(Tweens::Scale(ship, ShipScaleUpFactor, 1))
        .Append(Tweens::Rotate(ship, toAngle, 1))
        .Append(Tweens::LocalMove(ship, Vec2(target), 0.5f))
        .Join(Tweens::Scale(ship, ShipScaleDownFactor, 0.5f))
        .Join(Tweens::Rotate(ship, toAngle + 360, 0.5f));
    _animationSequence.KeepAfterCompletion().OnComplete(*this, [this] { InitiateMiniGameLaunch(); }).Play();
}

void SpaceShipAnimationControllerScript::OnShowFlyAnimationBackwards() {
    // Does nothing once the ship has arrived, as InitiateMiniGameLaunch has then dropped the
    // sequence.
    if (_isOnMission && _animationSequence.IsActive()) {
        _animationSequence.Rewind();
        _isOnMission = false;
    }
}

void SpaceShipAnimationControllerScript::InitiateMiniGameLaunch() {
    _analytics->LogEventWithParam(WrapperAnalyticsEvents::OnWrapperSpaceshipArrived, AnalyticsType::Tarvex,
                                  {{WrapperAnalyticsEvents::GameNameParam, _miniGameId.Value}});
    // Past this point the flight can no longer be turned back.
    _animationSequence.Kill();
    _animationSequence = {};
    // Comes after the sequence is dropped, so that a listener cannot rewind the flight.
    // _isOnMission stays set, so a later BackToParkingLot flies the ship home.
    Global<SpaceshipEvents>().OnArrivedAtMiniGame.Invoke(_miniGameId);
}

// BackToParkingLot, which listens for ShowIdleAnimation, also invokes OnShipLanded, so its
// listeners must bear a repeat; ShowParticles does, as it only switches the sparkles on.
void SpaceShipLandedControllerScript::SpaceShipLanded() {
    EventBus::Emit(MapMessages::ShowIdleAnimation);
    Global<SpaceshipEvents>().OnShipLanded.Invoke();
}

void ShipEffectsControllerScript::ShowParticles() {
    ParticlesWrapper.SetActive(true);
}

void ShipEffectsControllerScript::HideParticles() {
    ParticlesWrapper.SetActive(false);
}

void ShipEffectsControllerScript::OnEnable() {
    auto& events = Global<SpaceshipEvents>();
    events.OnShipLanded.Add(WhileEnabled(), this, &ShipEffectsControllerScript::ShowParticles);
    events.OnShipFlyOff.Add(WhileEnabled(), this, &ShipEffectsControllerScript::HideParticles);
}

} // namespace Brindle::Hub
