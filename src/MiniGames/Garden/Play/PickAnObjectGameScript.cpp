/*
 * Turns the finger's movement into picks, drags and drops, and shakes the right objects when the
 * child errs or waits too long. While the state is Playing, Update runs the idle clock and then
 * passes the finger to ProcessTouch, which goes through Select, Drag and Release. The object held
 * in _selectedObject carries a drag from one frame to the next. Release asks the basket for its
 * verdict and ends in one of three ways: beside the basket, wrong object or right object.
 * Construct has to supply the event handler before play begins.
 */
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "MiniGames/Garden/Play/DropZoneScript.h"
#include "MiniGames/Garden/Play/PickAnObjectEvents.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"

namespace Brindle::Garden {

namespace {

constexpr float IntoBasketSeconds = 0.2f;
constexpr float HintShakeSeconds = 1;
constexpr float HintShakeStrength = 0.2f;
// One half of the pulse: 0.2 seconds up and 0.2 back make 0.4, so the pulse is over well before
// the one-second shake that starts with it.
constexpr float HintPulseSeconds = 0.2f;
constexpr float HintPulseScale = 1.1f;
constexpr float PickPunch = 0.5f;

} // namespace

// The handler is kept by pointer and must outlive this script. Hints and drops on the basket send
// through it directly.
void PickAnObjectGameScript::Construct(LocalMiniGameEventHandler& eventHandler) {
    _eventHandler = &eventHandler;
}

void PickAnObjectGameScript::Update() {
    // Outside Playing the idle clock stands still as well, so a demonstration does not use up the
    // child's waiting time.
    if (_gameState != GameState::Playing) {
        return;
    }
    ProcessIdleTime();
    const Finger& finger = Input::CurrentFinger();
    if (finger.IsActive || finger.WentDown) {
        ProcessTouch(finger);
    }
}

void PickAnObjectGameScript::ProcessIdleTime() {
    // Only a hint resets this clock, so a slow ask leaves less time before the next ask's hint.
    _currentIdleTime += Time::DeltaTime();
    // With a limit of 10 seconds, the first frame that brings the sum to 10 or more gives the
    // hint. The clock then starts from zero, and the part of the frame beyond the limit is
    // dropped.
    if (_currentIdleTime >= _idleTimeBeforeHint) {
        _currentIdleTime = 0;
        _eventHandler->SendEvent(LocalMiniGameEvents::HintAppearedAfterIdling);
        PlayHintAnimation();
    }
}

void PickAnObjectGameScript::ProcessTouch(const Finger& finger) {
    if (!_selectedObject) {
        if (finger.WentDown) {
            Select(finger);
        }
        // A press and a release in one frame still picks and then drops.
        if (!_selectedObject || !finger.IsGoingUp) {
            // After a plain press the object stays where it lies for this frame, and following the
            // finger begins with the next one.
            return;
        }
    }
    if (finger.IsHeld()) {
        Drag(finger);
    } else if (finger.IsGoingUp) {
        // The object is brought to the finger's last place before it is let go, so that the basket
        // test uses the point of release and not that of the frame before.
        Drag(finger);
        Release();
    }
}

void PickAnObjectGameScript::Select(const Finger& finger) {
    const Vec3 point = WorldPoint(finger);
    // Every collider under the finger is asked, not just the topmost, so an object lying beneath the basket or a
    // dropped object can still be picked up.
    for (Collider2D* collider : CollidersAt(Vec2(point))) {
        auto* pickable = collider->Object().GetComponent<PickableObjectScript>();
        // The basket's collider has no pickable script and gives null, while a dropped object
        // fails the state test. The first lying object found is taken and the search ends, so one
        // press never picks two.
        if (pickable && pickable->GetState() == PickableObjectScript::State::Lay) {
            Log::Info("[PickAnObjectGameScript] Object Picked");
            PlayPickSound();
            _selectedObject = pickable;
            pickable->SetDragging();
            // A little lift, so that the finger feels the object come up.
            Tweens::PunchScale(pickable->Object(), Vec3(PickPunch, PickPunch, 0), 0.25f, 6, 0.5f);
            return;
        }
    }
}

void PickAnObjectGameScript::Drag(const Finger& finger) {
    const Vec3 point = WorldPoint(finger);
    // The object's centre goes straight to the finger, wherever on the picture the press was.
    _selectedObject->SetPosition(point.x, point.y, 0);
}

void PickAnObjectGameScript::Release() {
    PickableObjectScript& pickable = *_selectedObject;
    // The hold ends before any event goes out, so a listener that asks for the selected object
    // gets none. The reference taken above serves the rest of the drop.
    _selectedObject = nullptr;
    DropZoneScript& dropZone = _gameContent.GetDropZone();
    // A drop beside the basket is no mistake: the object goes back to its place and the mistake
    // count stays as it was.
    if (!dropZone.IntersectsPickableObject(pickable)) {
        EventBus::Emit(PickAnObjectGameEvents::PickableDropped);
        PlayDropSound();
        pickable.SetLay();
        return;
    }
    if (!dropZone.CanAcceptPickableObject(pickable)) {
        _eventHandler->SendEvent(LocalMiniGameEvents::WrongPickableDropped);
        EventBus::Emit(PickAnObjectGameEvents::WrongPickableDropped);
        PlayWrongSound();
        pickable.SetLay();
        // The count is raised before it is compared, so with a limit of 3 the third wrong drop in
        // a row gives the hint at once.
        IncreaseMistakes();
        ProcessMistakes();
        return;
    }
    PlayDropSuccessSound();
    const Vec3 basket = dropZone.Object().Position();
    Tweens::Move(pickable.Object(), {basket.x, basket.y, 0}, IntoBasketSeconds).SetEase(Ease::OutBack);
    // From here Select passes the object over, as it takes only lying ones, so it cannot be pulled
    // out of the basket. This also puts it back at the lying order, behind the basket's rim, while
    // it glides in.
    pickable.SetDropped();
    ShakeDropZone();
    _eventHandler->SendEvent(LocalMiniGameEvents::CorrectPickableDropped);
    // The mission moves on inside this emit, so the game is back in its demonstration state when it returns.
    EventBus::Emit(PickAnObjectGameEvents::CorrectPickableDropped);
    ResetMistakes();
}

void PickAnObjectGameScript::ProcessMistakes() {
    if (_currentMistakesBeforeHintAmount >= _maxMistakesBeforeHintAmount) {
        _currentMistakesBeforeHintAmount = 0;
        _eventHandler->SendEvent(LocalMiniGameEvents::HintAppearedAfterFailures);
        PlayHintAnimation();
    }
}

void PickAnObjectGameScript::PlayHintAnimation() {
    // Both counters are cleared whichever of them led here, so a hint for mistakes also restarts
    // the idle wait and two hints do not follow closely on each other.
    _currentMistakesBeforeHintAmount = 0;
    _currentIdleTime = 0;
    Log::Info("[PickAnObjectGameScript] PlayHintAnimation: Hint Time!");
    const std::string& word = _gameContent.GetDropZone().GetMatcherPickableId();
    for (PickableObjectScript* pickable : _gameContent.GetPickableObjects()) {
        // The word alone decides, so several objects can answer one hint, whatever their state.
        if (pickable->GetWord() != word) {
            continue;
        }
        SceneObject& object = pickable->Object();
        // Each object draws its own delay, which its shake and its pulse share: the two start
        // together, while objects with the same word move out of step.
        const float delay = Random::Range(0.2f, 1.0f);
        // The shake is an offset that ends at zero, so it never fights a drag or a move into the basket.
        Tweens::ShakePosition(object, Vec3(HintShakeStrength, HintShakeStrength, 0), HintShakeSeconds, 5, 90)
            .SetDelay(delay);
        // The pulse returns to the scale read here. At a scale of 3.5 it grows to 3.85 and comes
        // back to 3.5.
        const Vec3 scale = object.LocalScale();
        Sequence(object)
            .AppendInterval(delay)
            .Append(Tweens::Scale(object, scale * HintPulseScale, HintPulseSeconds))
            .Append(Tweens::Scale(object, scale, HintPulseSeconds));
    }
}

void PickAnObjectGameScript::ShakeDropZone() {
    // The turn is about z alone, which keeps the basket flat to the camera. It lasts 0.3 seconds,
    // a little longer than the 0.2 the object needs to glide in.
    Tweens::ShakeRotation(_gameContent.GetDropZone().Object(), {0, 0, 50}, 0.3f, 30, 30);
}

void PickAnObjectGameScript::ResetPlay() {
    if (_selectedObject) {
        // An object still in the hand goes back to its place, or it would stay in the dragging
        // state with nothing to end the drag.
        _selectedObject->SetLay();
    }
    _selectedObject = nullptr;
    _currentMistakesBeforeHintAmount = 0;
    _currentIdleTime = 0;
    _gameState = GameState::Demo;
}

Vec3 PickAnObjectGameScript::WorldPoint(const Finger& finger) const {
    const Camera* camera = Camera::Main();
    if (!camera) {
        // Without a main camera the finger counts as being at the world's origin.
        return {};
    }
    Vec3 point = camera->ScreenToWorldPoint({finger.Position, 0});
    // The result is flattened onto z 0, the plane in which objects are dragged.
    point.z = 0;
    return point;
}

void PickAnObjectGameScript::PlayOne(const std::vector<AudioSource*>& sounds, std::string_view warning) {
    // An empty list has no index to draw, so it gives the caller's warning and silence, and play
    // goes on.
    if (sounds.empty()) {
        Log::Warning(warning);
        return;
    }
    // A one-shot, so that the pops of every object that shows at once are all heard.
    AudioSource& sound = *sounds[Random::Range(0, static_cast<int>(sounds.size()))];
    sound.PlayOneShot(sound.Clip());
}

void PickAnObjectGameScript::PlayWrongSound() {
    PlayOne(_sounds.Wrong, "[PickAnObjectGameScript] PlayWrongSound: No wrong sounds!");
}

void PickAnObjectGameScript::PlayPickSound() {
    PlayOne(_sounds.Pick, "[PickAnObjectGameScript] PlayPickSound: No pick sounds!");
}

void PickAnObjectGameScript::PlayDropSound() {
    PlayOne(_sounds.Drop, "[PickAnObjectGameScript] PlayDropSound: No drop sounds!");
}

void PickAnObjectGameScript::PlayPopSound() {
    PlayOne(_sounds.Pop, "[PickAnObjectGameScript] PlayPopSound: No pop sounds!");
}

void PickAnObjectGameScript::PlayDropSuccessSound() {
    PlayOne(_sounds.DropSuccess, "[PickAnObjectGameScript] PlayDropSuccessSound: No drop success sounds!");
}

} // namespace Brindle::Garden
