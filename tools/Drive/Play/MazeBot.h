#pragma once

#include "Drive/Play/GameBot.h"
#include "Engine/Audio/Pcm.h"
#include "MiniGames/Maze/Map/MazeTileDirection.h"

#include <map>
#include <string>

namespace Brindle {

namespace Maze {
class GameplayProcessorScript;
}

/// Walks the maze by the shortest way. It reads where the walker stands and which word each way has, and answers by
/// the talk button and the microphone, or by tapping the word when the game offers the words to tap.
class MazeBot final : public GameBot {
public:
    bool HasStarted(Driver& driver) const override;
    void PlayRun(Driver& driver) override;

    /// Answers by speaking at each waypoint until the end screen shows, and counts the moves that speaking made.
    int PlayBySpeaking(Driver& driver);

    /// Presses the talk button and says the best way's word. Whether the walker set off.
    bool AnswerBySpeaking(Driver& driver);

    /// Presses the talk button and says nothing, twice, then taps the best way's word on the popup that follows.
    void AnswerBySilenceAndTapping(Driver& driver);

    /// Until the talk button takes a press, or the end screen shows.
    void AwaitAnswerOrEnd(Driver& driver);
    bool IsAtTheEnd(Driver& driver) const;

    Maze::GameplayProcessorScript& Processor(Driver& driver) const;

    /// The first way of a shortest walk from the walker to the goal, and its word.
    Maze::MazeTileDirection BestDirection(Driver& driver) const;
    std::string BestWord(Driver& driver) const;

    /// More answers than the longest map needs, even with every word misheard twice.
    static constexpr int MostAnswers = 60;

private:
    const Pcm& Spoken(const std::string& word);
    /// How many spoken answers the game has judged, rightly or not.
    static int Judgements(const Driver& driver);
    void AwaitTheWalk(Driver& driver, const std::string& word);

    std::map<std::string, Pcm> _spoken;
};

} // namespace Brindle
