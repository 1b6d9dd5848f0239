/*
 * Plays the maze by finding the shortest way to the goal at each stop and giving the word on that
 * way's sign, spoken into the virtual microphone or tapped when the game offers the words. Each
 * turn waits for the talk button, searches the map from the walker's present place, answers, and
 * waits until the game wants another answer or the end screen shows. Nothing is planned ahead, so
 * a misheard word simply leads to the same search again. The recordings of spoken words are the
 * only thing kept between turns.
 */
#include "Drive/Play/MazeBot.h"

#include "Drive/Driver.h"
#include "MiniGameFramework/Scripts/BasicItemScriptableObject.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Play/GameplayProcessorScript.h"
#include "MiniGames/Maze/Scene/MazeGameScript.h"
#include "MiniGames/Maze/View/MazeSprites.h"
#include "Platform/Development/SpokenWords.h"
#include "Platform/Headless/VirtualMicrophone.h"
#include "Services/Analytics/MazeAnalyticsEvents.h"

#include <deque>

namespace Brindle {

using Maze::GameplayProcessorScript;
using Maze::MazeGameScript;
using Maze::MazeTileDirection;
using Maze::MazeTileModel;

namespace {

// A child starts speaking a moment after the press.
constexpr double PauseBeforeSpeaking = 0.3;

} // namespace

// The scene script alone is not enough: Processor throws until the game has a current processor.
bool MazeBot::HasStarted(Driver& driver) const {
    const auto* game = driver.FindScript<MazeGameScript>();
    return game && game->CurrentProcessor();
}

void MazeBot::PlayRun(Driver& driver) {
    PlayBySpeaking(driver);
}

int MazeBot::PlayBySpeaking(Driver& driver) {
    int moves = 0;
    int answers = 0;
    // The wait stands both before the loop and after each turn, so the end is tested only once the
    // screen shows the talk button or the end.
    for (AwaitAnswerOrEnd(driver); !IsAtTheEnd(driver); AwaitAnswerOrEnd(driver)) {
        if (++answers > MostAnswers) {
            throw DriveError(
                fmt::format("The maze took more than {} answers. {}", MostAnswers, driver.DescribeScreen()));
        }
        moves += AnswerBySpeaking(driver) ? 1 : 0;
        // After a miss with another try the game still awaits an answer, so this returns at once
        // and the loop's own wait holds out for the button.
        driver.LookUntil(
            "the walker to arrive", [&] { return Processor(driver).IsAwaitingAnswer() || IsAtTheEnd(driver); }, 60);
    }
    return moves;
}

bool MazeBot::AnswerBySpeaking(Driver& driver) {
    const std::string word = BestWord(driver);
    // Counted before the press, so that a judgement of this answer shows as a rise. With 4 earlier
    // ones, a fifth ends the wait below even if the walker stays put.
    const int earlierJudgements = Judgements(driver);
    driver.Tap("TalkButton");
    driver.Wait(PauseBeforeSpeaking);
    driver.Microphone().Say(Spoken(word));
    driver.LookUntil(
        "the answer to \"" + word + "\"",
        [&] { return !Processor(driver).IsAwaitingAnswer() || Judgements(driver) > earlierJudgements; }, 30);
    if (!Processor(driver).IsAwaitingAnswer()) {
        return true;
    }
    // Misheard: either the child may try again, or after a second miss the words come to be tapped.
    driver.LookUntil(
        "the try-again prompt or the words to tap after \"" + word + "\"",
        [&] { return driver.CanTap("TalkButton") || driver.CanTap("Failsafe_" + word); }, 30);
    if (driver.CanTap("Failsafe_" + word)) {
        driver.Tap("Failsafe_" + word);
        AwaitTheWalk(driver, word);
    }
    // Also false after a tapped word, although the walker has set off by then, so PlayBySpeaking
    // counts only the moves made by speech.
    return false;
}

// Adds both kinds of event, since an answer that ends in an error must end the wait as well as one
// that was processed.
int MazeBot::Judgements(const Driver& driver) {
    return driver.CountEvents(MazeAnalyticsEvents::VoiceInputProcessed) +
           driver.CountEvents(MazeAnalyticsEvents::VoiceInputError);
}

void MazeBot::AnswerBySilenceAndTapping(Driver& driver) {
    const std::string word = BestWord(driver);
    driver.TapWhenReady("TalkButton", 30);
    // The button has to go before it is waited for again, or the second press could fall within
    // the first listening.
    driver.LookUntil("the try-again prompt", [&] { return !driver.CanTap("TalkButton"); });
    driver.TapWhenReady("TalkButton", 30);
    driver.TapWhenReady("Failsafe_" + word, 30);
    AwaitTheWalk(driver, word);
}

void MazeBot::AwaitTheWalk(Driver& driver, const std::string& word) {
    driver.LookUntil("the walk after \"" + word + "\"", [&] { return !Processor(driver).IsAwaitingAnswer(); }, 10);
}

void MazeBot::AwaitAnswerOrEnd(Driver& driver) {
    driver.LookUntil(
        "the talk button or the end screen", [&] { return driver.CanTap("TalkButton") || IsAtTheEnd(driver); }, 120);
}

bool MazeBot::IsAtTheEnd(Driver& driver) const {
    return driver.CanTap("EndRetry");
}

GameplayProcessorScript& MazeBot::Processor(Driver& driver) const {
    const auto* game = driver.FindScript<MazeGameScript>();
    if (!game || !game->CurrentProcessor()) {
        throw DriveError("There is no maze running. " + driver.DescribeScreen());
    }
    return *game->CurrentProcessor();
}

// Distance is counted in waypoints, not in tiles. If one way from the start leads to A and another
// to B, both are queued with their own way, and when the goal turns up next to B the way to B is
// returned. The search goes outwards in order of distance, so the first sight of the goal is by a
// shortest walk.
MazeTileDirection MazeBot::BestDirection(Driver& driver) const {
    GameplayProcessorScript& processor = Processor(driver);
    const Maze::MazeMapModel& map = *processor.MazeMap();
    const auto* walker = driver.FindScript<Maze::MazePlayerScript>();
    const MazeTileModel* start = &map.Tiles().At(walker->Position.X, walker->Position.Y);
    // A breadth-first search over waypoints, remembering by which way each was first reached from the start.
    std::map<const MazeTileModel*, MazeTileDirection> firstStep;
    std::deque<const MazeTileModel*> queue{start};
    while (!queue.empty()) {
        const MazeTileModel* tile = queue.front();
        queue.pop_front();
        for (const MazeTileDirection direction : map.GetTileDirections(*tile)) {
            const MazeTileModel* next = &map.GetNextWaypoint(*tile, direction);
            // From the start the first step is the direction itself; further out it is inherited
            // from the tile being expanded.
            const MazeTileDirection first = tile == start ? direction : firstStep.at(tile);
            if (next->IsGoal()) {
                return first;
            }
            // A tile is queued only when first reached, so loops in the maze cannot keep the
            // search going. The start is kept out because it has no first step of its own.
            if (next != start && firstStep.emplace(next, first).second) {
                queue.push_back(next);
            }
        }
    }
    throw DriveError("The maze's goal cannot be reached from where the walker stands");
}

std::string MazeBot::BestWord(Driver& driver) const {
    const MazeTileDirection direction = BestDirection(driver);
    const auto& words = Processor(driver).WaypointSignObjects();
    const auto found = words.find(direction);
    // A direction may be absent from the signs or have an empty entry, and neither gives a word to
    // say.
    if (found == words.end() || !found->second) {
        throw DriveError("The best way has no word. " + driver.DescribeScreen());
    }
    return found->second->ContentIdentifier;
}

// Each word is synthesised once and kept. The returned reference stays valid as more words are
// added, because a map does not move its elements.
const Pcm& MazeBot::Spoken(const std::string& word) {
    auto found = _spoken.find(word);
    if (found == _spoken.end()) {
        found = _spoken.emplace(word, SpeakAloud(word)).first;
    }
    return found->second;
}

} // namespace Brindle
