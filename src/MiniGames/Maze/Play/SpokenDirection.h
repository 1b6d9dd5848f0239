#pragma once

#include "MiniGameFramework/Speech/SpeechRecognitionResult.h"
#include "MiniGames/Maze/Map/MazeTileDirection.h"

#include <map>
#include <string>
#include <vector>

namespace Brindle::Maze {

enum class SpokenDirectionOutcome { Accepted, NothingMatched, SimilarConfidence };

struct SpokenDirection {
    SpokenDirectionOutcome Outcome = SpokenDirectionOutcome::NothingMatched;
    MazeTileDirection Direction = MazeTileDirection::North;
    /// Of the accepted result, as heard, in lower case.
    std::string Text;
    float Confidence = 0;
};

/// Which way the child named. Results below the threshold are ignored; each direction takes the first result that
/// names its word, whatever the letter case; the most confident wins, unless the next is within `epsilon` of it.
/// `words` are the texts of the waypoint's words by direction.
SpokenDirection MatchSpokenDirection(const std::vector<SpeechRecognitionResult>& results,
                                     const std::map<MazeTileDirection, std::string>& words, float threshold,
                                     float epsilon);

} // namespace Brindle::Maze
