/*
 * Measures a run against the game clock by its start time instead of adding up frames. A pause
 * freezes the reading, and resuming moves the start forward by the length of the pause. `Tick`
 * ends the run and raises the event; `Start` makes the object ready for another run.
 */
#include "MiniGames/Cooking/Play/RunManager.h"

#include "Engine/Core/Time.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"

namespace Brindle::Cooking {

RunManager::RunManager(int duration, const CookingGameSessionOrderIngredients& usedIngredientsContainer)
    : _duration(duration), _usedIngredientsContainer(usedIngredientsContainer) {}

void RunManager::Start() {
    _startTime = Time::GameTime();
    _pauseStartTime.reset();
    _isRunning = true;
    _isCompleted = false;
}

void RunManager::Pause() {
    if (!_startTime || _isCompleted) {
        return;
    }
    _isRunning = false;
    // A repeated pause keeps the first moment; otherwise the time between the two would count as
    // played.
    if (!_pauseStartTime) {
        _pauseStartTime = Time::GameTime();
    }
}

void RunManager::Resume() {
    if (!_startTime || _isCompleted) {
        return;
    }
    _isRunning = true;
    // With a duration of 90, a start at 10 and a pause from 30 to 50, the start moves to 30, and
    // 70 seconds are left both before and after the pause.
    if (_pauseStartTime) {
        *_startTime += Time::GameTime() - *_pauseStartTime;
        _pauseStartTime.reset();
    }
}

void RunManager::Tick() {
    if (_isRunning && (_usedIngredientsContainer.UsedIngredientsLimitReached() || SecondsToCompletion() <= 0)) {
        _isRunning = false;
        _isCompleted = true;
        // Freezes the remaining time at the end. The flags are set before the event, so listeners
        // see a completed run and the next tick does not raise it again.
        _pauseStartTime = Time::GameTime();
        OnRunComplete.Invoke();
    }
}

float RunManager::SecondsToCompletion() const {
    if (!_startTime) {
        return static_cast<float>(_duration);
    }
    const double now = _pauseStartTime ? *_pauseStartTime : Time::GameTime();
    return static_cast<float>(*_startTime - now + _duration);
}

// A duration of 0 or less gives 0 instead of a division by zero.
float RunManager::CompletionRatio() const {
    return _duration > 0 ? SecondsToCompletion() / static_cast<float>(_duration) : 0;
}

} // namespace Brindle::Cooking
