#pragma once

#include "Drive/Play/GameBot.h"

namespace Brindle {

/// Steers the runner's ship into the asked word with the on-screen arrows, and round obstacles. It reads where the
/// words and obstacles stand, and acts only by tapping the arrows and holding the nitro's key.
class RunnerBot final : public GameBot {
public:
    /// `OnAStretch` holds it from the second word caught to the fourth, as a child tries the button for a while.
    enum class Nitro { Never, OnAStretch, Held };

    /// A bot that first steers into the wrong word as often as given, to see the correction.
    explicit RunnerBot(int wrongAnswers = 0, Nitro nitro = Nitro::OnAStretch)
        : _wrongAnswers(wrongAnswers), _nitro(nitro) {}

    bool HasStarted(Driver& driver) const override;
    void PlayRun(Driver& driver) override;

    /// The lane the ship should be on now: -1 for the left, 1 for the right, 0 to stay.
    int WantedSwitch(Driver& driver) const;

private:
    bool WantsNitro(Driver& driver) const;
    void HoldNitro(bool isHeld);

    int _wrongAnswers;
    Nitro _nitro;
    bool _isNitroHeld = false;
};

} // namespace Brindle
