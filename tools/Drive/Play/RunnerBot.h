#pragma once

#include "Drive/Play/GameBot.h"

namespace Brindle {

/// Steers the runner's ship into the asked word with the on-screen arrows, and round obstacles. It reads where the
/// words and obstacles stand, and acts only by tapping the arrows.
class RunnerBot final : public GameBot {
public:
    /// A bot that first steers into the wrong word as often as given, to see the correction.
    explicit RunnerBot(int wrongAnswers = 0) : _wrongAnswers(wrongAnswers) {}

    bool HasStarted(Driver& driver) const override;
    void PlayRun(Driver& driver) override;

    /// The lane the ship should be on now: -1 for the left, 1 for the right, 0 to stay.
    int WantedSwitch(Driver& driver) const;

private:
    int _wrongAnswers;
};

} // namespace Brindle
