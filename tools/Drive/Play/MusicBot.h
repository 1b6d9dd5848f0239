#pragma once

#include "Drive/Play/GameBot.h"

#include <limits>
#include <string>

namespace Brindle {

namespace Music {
class MusicUIScript;
}

/// Sings along: it starts the song and, whenever the song waits at a slot, presses the key with the missing word. It
/// reads which key carries which word, and presses by the finger. Its first press is a wrong key, as a child's might
/// be. After the second line it leaves by Escape, since the game itself never ends.
class MusicBot final : public GameBot {
public:
    static constexpr char MenuTile[] = "Music";

    bool HasStarted(Driver& driver) const override;
    bool AnswerOnTheWay(Driver& driver) override;
    void PlayRun(Driver& driver) override;
    void Leave(Driver& driver) override;

    Music::MusicUIScript& Ui(Driver& driver) const;
    /// The name of the key that carries the next blank's word, or of one that carries no blank.
    std::string KeyFor(Driver& driver, bool right) const;

private:
    /// When it last tapped the menu's tile, on the clock of the app.
    double _tileTappedAt = std::numeric_limits<double>::lowest();
};

} // namespace Brindle
