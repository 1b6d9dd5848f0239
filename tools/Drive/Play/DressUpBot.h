#pragma once

#include "Drive/Play/GameBot.h"

#include <string>

namespace Brindle {

namespace DressUp {
class DressUpMiniGameSetupSceneScript;
}

/// Follows the wardrobe's tutorial by its hand, then buys and puts on the cheapest piece that the coins allow, and
/// leaves by the home control. It reads the wardrobe's state, but acts only by tapping.
class DressUpBot final : public GameBot {
public:
    bool HasStarted(Driver& driver) const override;
    void PlayRun(Driver& driver) override;

    /// Taps the tutorial's button each time its hand shows, until the tutorial is over. How many taps it took.
    int FollowTheTutorial(Driver& driver);
    /// Opens a category, and buys or puts on one of its pieces. The piece's word, or empty if none could be had.
    std::string DressUp(Driver& driver);
    /// The wardrobe has no end screen: its home control goes straight back to the map.
    void Leave(Driver& driver) override;

    DressUp::DressUpMiniGameSetupSceneScript& Controller(Driver& driver) const;
    bool IsTutorialRunning(Driver& driver) const;
};

} // namespace Brindle
