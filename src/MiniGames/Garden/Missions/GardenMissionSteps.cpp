/*
 * Implements the garden's own mission steps. A step does its work in Enter and calls Finish,
 * either at once or from a tween or event that arrives later. Callbacks that come later are tied
 * to WhileEntered, and the steps share the game, the objects and the basket with the mission's
 * other steps.
 */
#include "MiniGames/Garden/Missions/GardenMissionSteps.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "MiniGames/Garden/Play/DropZoneScript.h"
#include "MiniGames/Garden/Play/PickAnObjectEvents.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"

namespace Brindle::Garden {

SetGameDemoStep::SetGameDemoStep(PickAnObjectGameScript& game)
    : ActionMissionStep(game, [&game] { game.SetDemoState(); }) {}

SetGamePlayingStep::SetGamePlayingStep(PickAnObjectGameScript& game)
    : ActionMissionStep(game, [&game] { game.SetPlayingState(); }) {}

void ScalePickablesToZeroStep::Enter() {
    for (const auto& pickable : _pickables) {
        // The handles were collected when the mission was written, so each is tested again at the
        // time of use.
        if (pickable) {
            pickable->Object().SetLocalScale(0.0f);
        }
    }
    Finish();
}

void ShowPickableObjectsStep::Enter() {
    for (const auto& pickable : _pickables) {
        if (!pickable) {
            continue;
        }
        SceneObject& object = pickable->Object();
        // Starts the growth from nothing, whatever scale the object has on entry.
        object.SetLocalScale(0.0f);
        // Owned by the step's entry: a tween that outlives a cancelled mission cannot finish a step of it.
        Tweens::Scale(object, pickable->GetInitialScale(), Random::Range(0.3f, 1.0f))
            .SetEase(Ease::OutBounce)
            .OnComplete(WhileEntered(), [this] { OnFirstShown(); });
        _game.PlayPopSound();
    }
}

void ShowPickableObjectsStep::OnFirstShown() {
    // Several tweens end here, but exchange returns false just for the first. With times of 0.4
    // and 0.9 seconds the step finishes at 0.4 and the second call does nothing.
    if (!std::exchange(_isFinished, true)) {
        Finish();
    }
}

void MovePickableToBasketStep::Enter() {
    _game.PlayPickSound();
    // The target is read once on entry, so the object flies to where the basket stood then. Its z
    // becomes 0 instead of the basket's.
    const Vec3 basket = _dropZone.Object().Position();
    Tweens::Move(_pickable->Object(), {basket.x, basket.y, 0}, MoveSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(WhileEntered(), [this] { OnArrived(); });
}

void MovePickableToBasketStep::OnArrived() {
    _game.ShakeDropZone();
    _game.PlayDropSuccessSound();
    // Marked before Finish, so the steps that follow find the object already dropped.
    _pickable->SetDropped();
    Finish();
}

SetDropZoneMatcherPickableIdStep::SetDropZoneMatcherPickableIdStep(DropZoneScript& dropZone, std::string pickableId)
    : ActionMissionStep(dropZone, [&dropZone, pickableId] { dropZone.SetMatcherPickableId(pickableId); }) {}

void WaitForCorrectDropStep::Enter() {
    // The listener is added on entry, so each ask waits with one of its own.
    EventBus::Listen(PickAnObjectGameEvents::CorrectPickableDropped, WhileEntered(), [this] { Finish(); });
}

void FinishGameEventStep::Enter() {
    // Sent before Finish, so it goes out ahead of the steps that come after, such as the closing
    // star and the win sound.
    _eventHandler.SendEvent(LocalMiniGameEvents::GameFinished);
    Finish();
}

} // namespace Brindle::Garden
