/*
 * Builds the ship under one holder: sparkles, hull button, flame, two animator states, sounds and
 * the scripts that drive them. AddSpaceShip leaves the ship and its sparkles hidden and returns
 * the controller, which shows the ship and plays the states later. The resting point comes from
 * one function, because the animator's keys and the controller's flight home have to end at the
 * same place.
 */
#include "Hub/Ship/ShipBuilder.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Hub/Ship/SpaceShipAnimationControllerScript.h"

namespace Brindle::Hub {

namespace {

constexpr Vec2 ShipSize{220, 298};

/// Twinkles round the pad while the ship rests there.
SceneObject& AddParkingSparkles(UiRect& parent, Vec2 parking) {
    UiRect& sparkles = Ui::AddBox(parent, "ParticlesWrapper", Place::Center(parking + Vec2(0, 150), {520, 360}));
    // x and y place a sparkle in the box; z is its delay in seconds. Keep z at or below 2.4, or
    // the closing interval of the loop below turns negative.
    constexpr std::array<Vec3, 6> spots{
        {{-210, -60, 0.0f}, {200, -30, 0.4f}, {-150, 120, 0.9f}, {170, 150, 1.3f}, {-40, 200, 1.7f}, {60, -120, 2.1f}}};
    for (size_t index = 0; index < spots.size(); ++index) {
        const Vec3 spot = spots[index];
        Image& sparkle = Ui::AddImage(sparkles, "Sparkle", Place::Center({spot.x, spot.y}, {70, 70}), "ui/sparkle",
                                      index % 2 ? Palette::Sun : Palette::Sky);
        sparkle.SetAlpha(0);
        SceneObject& object = sparkle.Object();
        object.SetLocalScale(0.4f);
        // A round lasts 3.6 seconds whatever the delay, so the sparkles stay staggered: with a
        // delay of 2.1 the rise ends at 3.3, and the last interval adds 0.3.
        Sequence twinkle(object);
        twinkle.AppendInterval(spot.z)
            .Append(Tweens::Fade(sparkle, 1, 0.5f).SetEase(Ease::OutSine))
            .Join(Tweens::Scale(object, 1, 0.5f).SetEase(Ease::OutBack))
            .Join(Tweens::LocalMoveY(object, spot.y + 40, 1.2f).SetEase(Ease::Linear))
            .Insert(spot.z + 0.6f, Tweens::Fade(sparkle, 0, 0.6f).SetEase(Ease::InSine))
            .AppendInterval(2.4f - spot.z);
        twinkle.SetLoops(Tween::Forever).Play();
    }
    return sparkles.Object();
}

/// The ship stands on the pad, a little above its middle.
Vec2 ParkedPosition(Vec2 parking) {
    // Half of 298 plus 10 puts the ship's middle 159 above the parking point.
    return parking + Vec2(0, ShipSize.y / 2 + 10);
}

// The arrival ends at the parked position with angle 0, scale 1 and no flame, just as the parked
// state begins, so the change between them shows no jump. At angle 0 the nose points up, so -118
// faces right and downwards, along the way in.
void AddStates(Animator& animator, SceneObject& flame, Vec2 parking) {
    SceneObject& ship = animator.Object();
    const Vec2 parked = ParkedPosition(parking);
    animator.AddState(SpaceShipAnimationControllerScript::ParkedState, 3)
        .Position(ship, {{0, parked}, {1.5f, parked + Vec2(0, 14)}, {3, parked}})
        .Angle(ship, {{0, 0}})
        .Scale(ship, {{0, Vec2(1)}})
        .Scale(flame, {{0, Vec2(0)}})
        .Loop();
    // From high on the left, over the map, down onto the pad: a swoop that ends nose up.
    animator.AddState(SpaceShipAnimationControllerScript::FlyInState, 2.5f)
        .Position(ship, {{0, {-1900, 1050}},
                         {1.1f, {-900, 420}, Ease::Linear},
                         {1.9f, parked + Vec2(60, 260), Ease::OutSine},
                         {2.5f, parked, Ease::OutQuad}})
        .Angle(ship, {{0, -118}, {1.1f, -128}, {1.9f, -20, Ease::OutSine}, {2.5f, 0, Ease::OutQuad}})
        .Scale(ship, {{0, Vec2(0.45f)}, {1.9f, Vec2(1.05f)}, {2.5f, Vec2(1)}})
        .Scale(flame, {{0, Vec2(1.2f)}, {1.9f, Vec2(1)}, {2.5f, Vec2(0), Ease::InQuad}})
        .AddEvent(2.5f, SpaceShipAnimationControllerScript::LandedEvent);
}

} // namespace

SpaceShipAnimationControllerScript& AddSpaceShip(SceneObject& parent, Vec2 parking) {
    UiRect& holder = Ui::AddBox(parent, "SpaceShipController");
    SceneObject& sparkles = AddParkingSparkles(holder, parking);
    sparkles.SetActive(false);

    UiRect& shipBox = Ui::AddBox(holder, "SpaceShip", Place::Center(parking, ShipSize));
    SceneObject& ship = shipBox.Object();
    // The pivot on the top edge makes the flame stretch downwards. The tween below flickers its
    // height alone, so a width of 0 keeps it hidden.
    Image& flame = Ui::AddImage(ship, "Flame", Place::Bottom({0, -150}, {110, 190}).WithPivot({0.5f, 1}), "hub/flame");
    Tweens::ScaleY(flame.Object(), 0.8f, 0.12f).SetLoops(Tween::Forever, LoopType::Yoyo);
    Button& hull = Ui::AddImageButton(ship, "Hull", Place::Fill(), "hub/ship");
    hull.PressSound = "hub/beep";
    ship.SetActive(false);

    auto& animator = ship.AddComponent<Animator>();
    AddStates(animator, flame.Object(), parking);
    ship.AddComponent<SpaceShipLandedControllerScript>();
    // The sounds sit on the holder, since the ship itself is hidden at first.
    auto& landing = holder.Object().AddComponent<AudioSource>(AudioClip::Load("hub/landing"));
    auto& takeOff = holder.Object().AddComponent<AudioSource>(AudioClip::Load("hub/take_off"));
    holder.Object().AddComponent<ShipEffectsControllerScript>(sparkles);
    auto& controller = holder.Object().AddComponent<SpaceShipAnimationControllerScript>(
        SpaceShipAnimationControllerScript::Parts{animator, landing, takeOff, hull, flame.Object()});
    controller.ParkedPosition = ParkedPosition(parking);
    return controller;
}

} // namespace Brindle::Hub
