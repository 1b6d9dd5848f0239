/*
 * Passes left and right swipes on to the game, listening only while the component is enabled.
 */
#include "MiniGames/Runner/Ui/SwipeInput.h"

#include "Engine/Input/Input.h"
#include "MiniGames/Runner/Scene/RunnerGameScript.h"

namespace Brindle::Runner {

void SwipeInputScript::OnEnable() {
    Input::OnSwipe().Add(WhileEnabled(),
                         [this](SwipeDirection direction, const Finger& finger) { OnSwipe(direction, finger); });
}

void SwipeInputScript::OnSwipe(SwipeDirection direction, const Finger& finger) {
    // What counts is where the finger went down, so a swipe that merely ends over a control still
    // steers.
    if (IgnoreStartedOverGui && finger.StartedOverUi) {
        return;
    }
    if (direction == SwipeDirection::Left) {
        _game.OnSwipeLeft();
    } else if (direction == SwipeDirection::Right) {
        _game.OnSwipeRight();
    }
}

} // namespace Brindle::Runner
