#pragma once

#include "Drive/Play/GameBot.h"

#include <string>

namespace Brindle {

namespace Cooking {
class CookingGameSetupSceneScript;
struct OrderData;
} // namespace Cooking

/// Makes the first waiting customer's drink at the shelves, the board and the blender, one tap at a time, and through
/// the tutorial the same way, by the hand's steps. It reads the order and the stations' state, and acts only by taps.
class CookingBot final : public GameBot {
public:
    bool HasStarted(Driver& driver) const override;
    void PlayRun(Driver& driver) override;

    /// Opens the first fruit of the menu when the game starts with it.
    void PassTheMenu(Driver& driver) const;
    /// Makes one drink for the first waiting customer and serves it. False when nobody waits.
    bool ServeFirstCustomer(Driver& driver);
    /// Makes a drink that the customer did not ask for, and serves it.
    bool ServeWrongDrink(Driver& driver);
    bool IsAtTheEnd(Driver& driver) const;

    Cooking::CookingGameSetupSceneScript& Game(Driver& driver) const;

    /// A run is 90 s and its last customers leave; the time covers the tutorial too.
    static constexpr double RunLimit = 240;

private:
    void ClearStations(Driver& driver);
    void AddFruit(Driver& driver, const std::string& fruit);
    void TapAndWait(Driver& driver, std::string_view control, std::string_view what, const std::function<bool()>& done);
};

} // namespace Brindle
