#pragma once

#include "Engine/Core/Event.h"

namespace Brindle {

enum class PauseButtonPosition { Left = 1, Right = 2, Both = 3 };

constexpr bool Includes(PauseButtonPosition positions, PauseButtonPosition side) {
    return (static_cast<int>(positions) & static_cast<int>(side)) != 0;
}

/// The pause screen, with its button on either side of a game.
class IPauseComponent {
public:
    virtual ~IPauseComponent() = default;

    /// Whether the buttons answer taps.
    virtual void SetPauseButtonEnabled(bool isEnabled, PauseButtonPosition buttonPosition) = 0;
    /// Whether the buttons show.
    virtual void SetPauseButtonActive(bool isActive, PauseButtonPosition buttonPosition) = 0;
    /// Hides the screen without its fade and raises OnExit.
    virtual void ForceExit() = 0;

    /// True while a start menu shows, for which the pause button is the way back.
    virtual bool StraightExit() const = 0;
    virtual void SetStraightExit(bool isStraightExit) = 0;

    Event<> OnPause;
    Event<> OnResume;
    Event<> OnExit;
};

} // namespace Brindle
