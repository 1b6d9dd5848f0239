#pragma once

#include "Engine/Core/Event.h"

#include <optional>

namespace Brindle::Cooking {

class CookingGameSessionOrderIngredients;

/// Counts a run's time down, stops during pauses, and says once when the time is up.
class RunManager final {
public:
    RunManager(int duration, const CookingGameSessionOrderIngredients& usedIngredientsContainer);

    void Start();
    void Pause();
    void Resume();
    /// Once a frame.
    void Tick();

    bool IsRunning() const { return _isRunning; }
    bool IsCompleted() const { return _isCompleted; }
    int Duration() const { return _duration; }
    float SecondsToCompletion() const;
    /// The share of the run still left: 1 before the start and at it, 0 at its end. It holds while paused.
    float CompletionRatio() const;

    Event<> OnRunComplete;

private:
    int _duration;
    const CookingGameSessionOrderIngredients& _usedIngredientsContainer;
    std::optional<double> _startTime;
    /// None while no pause is pending; the clock may well read 0 at a real pause.
    std::optional<double> _pauseStartTime;
    bool _isRunning = false;
    bool _isCompleted = false;
};

} // namespace Brindle::Cooking
