#pragma once

namespace Brindle {

class Driver;

/// Plays one game, from the moment it takes over from the hub's launch chain to its end screen. It may read the game's
/// state, but acts only by input and the microphone. The way there and back is the same for every game, and is
/// PlayGame's.
class GameBot {
public:
    virtual ~GameBot() = default;

    /// Whether the game's own scene is running, so that the launch chain is behind.
    virtual bool HasStarted(Driver& driver) const = 0;

    /// Answers what stands between the launch and the game that only this game knows, such as a menu's tile. False if
    /// there was nothing to answer.
    virtual bool AnswerOnTheWay(Driver&) { return false; }

    /// Plays through any tutorial to the end screen, and throws if it cannot.
    virtual void PlayRun(Driver& driver) = 0;

    /// From the end of the run to the way back to the map; by default through the end screen.
    virtual void Leave(Driver& driver);
};

} // namespace Brindle
