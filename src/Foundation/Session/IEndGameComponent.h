#pragma once

#include "Engine/Core/Event.h"

namespace Brindle {

class SceneObject;

/// The screen that shows a finished run's stars and coins.
class IEndGameComponent {
public:
    virtual ~IEndGameComponent() = default;

    /// `customData` is the game's own part of the screen, or null.
    virtual void Show(SceneObject* customData, int starsCount, int coinsCount) = 0;
    virtual void Hide() = 0;
    /// Makes the exit and retry buttons answer taps again.
    virtual void Refresh() = 0;

    Event<> OnExitButtonTapped;
    Event<> OnRetryButtonTapped;
};

} // namespace Brindle
