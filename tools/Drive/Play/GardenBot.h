#pragma once

#include "Drive/Play/GameBot.h"
#include "Engine/Core/Math.h"

#include <limits>

namespace Brindle {

namespace Garden {
class PickAnObjectGameScript;
class PickableObjectScript;
} // namespace Garden

/// Fills the garden's basket. It reads which word the basket wants and where each object lies, and drags by the
/// finger. On the first ask it first drops an object beside the basket and gives a wrong one, as a child would.
class GardenBot final : public GameBot {
public:
    static constexpr char MenuTile[] = "Garden";

    bool HasStarted(Driver& driver) const override;
    bool AnswerOnTheWay(Driver& driver) override;
    void PlayRun(Driver& driver) override;
    /// By the back button to the menu, and home from there.
    void Leave(Driver& driver) override;

    /// Waits for the next ask, or the end. Whether there is an ask.
    bool AwaitAsk(Driver& driver);
    /// Drags the object from where it lies to a world point and lets go.
    void DragTo(Driver& driver, const Garden::PickableObjectScript& pickable, Vec3 worldPoint);
    Garden::PickAnObjectGameScript& Game(Driver& driver) const;
    /// A lying object that the basket wants, or that it does not; null when there is none.
    Garden::PickableObjectScript* FindLying(Driver& driver, bool wanted) const;
    bool IsFinished(Driver& driver) const;

    /// More asks than a game of every word has.
    static constexpr int MostAsks = 60;

private:
    /// When it last tapped the menu's tile, on the clock of the app.
    double _tileTappedAt = std::numeric_limits<double>::lowest();
    bool _hasTriedMistakes = false;
};

} // namespace Brindle
