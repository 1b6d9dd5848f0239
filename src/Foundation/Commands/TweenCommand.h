#pragma once

#include "Engine/Animation/Tween.h"
#include "Foundation/Commands/Command.h"

namespace Brindle {

/// Holds a tween back until the command starts, and completes with it. A cancel stops the tween where it is.
class TweenCommand : public Command {
public:
    explicit TweenCommand(const Tween& tween) : _tween(tween.Pause()) {}

    /// Stops the tween where it is, and completes.
    void Kill();

protected:
    void HandleStart() override;
    void HandleCancel() override { _tween.Kill(); }

private:
    Tween _tween;
};

} // namespace Brindle
