#include "Engine/Core/EventBus.h"
#include "Engine/Input/Key.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Play/GameplayProcessorScript.h"
#include "MiniGames/Maze/Scene/MazeGameScript.h"
#include "MiniGames/Maze/View/MazeSprites.h"
#include "Platform/Headless/VirtualMicrophone.h"
#include "Playthroughs/Playthrough.h"
#include "Support/SpokenWords.h"

#include <deque>
#include <map>

namespace Brindle {
namespace {

using Maze::GameplayProcessorScript;
using Maze::MazeGameScript;
using Maze::MazeTileDirection;
using Maze::MazeTileModel;

/// Plays the maze with the real learning core and recognizer. The bot reads where the walker is and which word each
/// way has, but acts only by tapping and by speaking into the microphone.
class MazePlaythrough : public Playthrough {
protected:
    void Launch() {
        App().OpenScene("maze_adaptivity");
        App().TapWhenReady("Launch");
        App().TapWhenReady("Grant");
    }

    GameplayProcessorScript& Processor() {
        auto* game = App().FindScript<MazeGameScript>();
        EXPECT_NE(game, nullptr);
        return *game->CurrentProcessor();
    }

    /// The first way of a shortest walk to the goal.
    MazeTileDirection BestDirection() {
        GameplayProcessorScript& processor = Processor();
        const Maze::MazeMapModel& map = *processor.MazeMap();
        const auto* walker = App().FindScript<Maze::MazePlayerScript>();
        const MazeTileModel* start = &map.Tiles().At(walker->Position.X, walker->Position.Y);
        std::map<const MazeTileModel*, MazeTileDirection> firstStep;
        std::deque<const MazeTileModel*> queue;
        for (MazeTileDirection direction : map.GetTileDirections(*start)) {
            const MazeTileModel* next = &map.GetNextWaypoint(*start, direction);
            if (next->IsGoal()) {
                return direction;
            }
            if (firstStep.emplace(next, direction).second) {
                queue.push_back(next);
            }
        }
        while (!queue.empty()) {
            const MazeTileModel* tile = queue.front();
            queue.pop_front();
            for (MazeTileDirection direction : map.GetTileDirections(*tile)) {
                const MazeTileModel* next = &map.GetNextWaypoint(*tile, direction);
                if (next->IsGoal()) {
                    return firstStep.at(tile);
                }
                if (next != start && firstStep.emplace(next, firstStep.at(tile)).second) {
                    queue.push_back(next);
                }
            }
        }
        ADD_FAILURE() << "The goal cannot be reached";
        return MazeTileDirection::North;
    }

    bool AtTheEnd() { return App().CanTap("EndRetry"); }

    void AwaitAnswerOrEnd() {
        App().WaitUntil(
            "the talk button or the end screen", [&] { return App().CanTap("TalkButton") || AtTheEnd(); }, 120);
    }

    /// Says the word of the best way at each waypoint until the end screen shows.
    int PlayBySpeaking() {
        int moves = 0;
        for (AwaitAnswerOrEnd(); !AtTheEnd() && moves < 20; AwaitAnswerOrEnd()) {
            const auto* word = Processor().WaypointSignObjects().at(BestDirection());
            App().Tap("TalkButton");
            App().Wait(0.3);
            App().Microphone().Say(SpeakAloud(word->ContentIdentifier));
            App().WaitUntil(
                "the walk", [&] { return !Processor().IsAwaitingAnswer() || App().CanTap("TalkButton"); }, 30);
            moves += Processor().IsAwaitingAnswer() ? 0 : 1;
            App().WaitUntil("the arrival", [&] { return Processor().IsAwaitingAnswer() || AtTheEnd(); }, 60);
        }
        return moves;
    }

    Json Stored(const std::string& collection) {
        return App().Document("Users/" + App().Services().Resolve<ISharedDataService>().User()->Id + "/" + collection);
    }
};

TEST_F(MazePlaythrough, ASpokenRunReachesTheGoalAndStoresWhatWasLearned) {
    Launch();
    const int moves = PlayBySpeaking();
    ASSERT_TRUE(AtTheEnd());
    const auto finished = Lines("analytics", "maze_run_finished");
    ASSERT_EQ(finished.size(), 1);
    // The first tutorial's hand makes the first move; every later one was spoken.
    EXPECT_EQ(finished[0]["params"]["number_of_moves"], moves + 1);
    EXPECT_EQ(finished[0]["params"]["stars"], 3);
    EXPECT_EQ(Lines("analytics", "maze_tutorial_finished").size(), 1);
    EXPECT_EQ(App().CountEvents("coins_earned"), 1);

    // A retry plays the next map.
    App().Tap("EndRetry");
    PlayBySpeaking();
    ASSERT_TRUE(AtTheEnd());
    EXPECT_EQ(Lines("analytics", "maze_run_finished").size(), 2);
    App().Wait(2);
    EXPECT_FALSE(Stored("LanguageNodeStates").empty());
    EXPECT_FALSE(Stored("RunHistory").empty());
}

TEST_F(MazePlaythrough, ASilentChildFinishesByTappingTheWords) {
    Launch();
    int moves = 0;
    for (AwaitAnswerOrEnd(); !AtTheEnd() && moves < 20; AwaitAnswerOrEnd()) {
        const std::string word = Processor().WaypointSignObjects().at(BestDirection())->ContentIdentifier;
        // Silence fails twice: the first time the child may try again, the second the words come to be tapped.
        App().TapWhenReady("TalkButton", 30);
        App().WaitUntil("the try-again prompt", [&] { return !App().CanTap("TalkButton"); });
        App().TapWhenReady("TalkButton", 30);
        App().TapWhenReady("Failsafe_" + word, 30);
        ++moves;
        App().WaitUntil("the arrival", [&] { return !Processor().IsAwaitingAnswer(); }, 10);
    }
    ASSERT_TRUE(AtTheEnd());
    EXPECT_EQ(Lines("analytics", "maze_failsafe_tapped").size(), static_cast<size_t>(moves));
    EXPECT_GE(Lines("analytics", "maze_voice_input_error").size(), static_cast<size_t>(2 * moves));
}

TEST_F(MazePlaythrough, LeavingWhileRecordingLeavesTheMicrophoneReadyForTheNextMaze) {
    Launch();
    AwaitAnswerOrEnd();
    App().Tap("TalkButton");
    App().Wait(0.5);
    App().PressKey(Key::Escape);
    App().WaitUntil("the launch scene", [&] { return App().ActiveSceneName() == "maze_adaptivity"; });
    App().Wait(1);
    EXPECT_FALSE(App().CanTap("PauseLeft")) << "the app-wide pause button went with the maze";

    App().TapWhenReady("Launch");
    AwaitAnswerOrEnd();
    const auto* word = Processor().WaypointSignObjects().at(BestDirection());
    App().Tap("TalkButton");
    App().Wait(0.3);
    App().Microphone().Say(SpeakAloud(word->ContentIdentifier));
    App().WaitUntil("the answer", [&] { return !Processor().IsAwaitingAnswer(); }, 30);
    EXPECT_EQ(Lines("analytics", "maze_voice_input_processed").size(), 1);
}

TEST_F(MazePlaythrough, TheQAConsoleSwitchesMapsAndEndsARunOnlyOnce) {
    Launch();
    AwaitAnswerOrEnd();
    // What the QA console's two commands send.
    EventBus::Emit("qa_maze_set_level", 5);
    App().WaitUntil("map 5", [&] { return Processor().MapNumber() == 5 && App().CanTap("TalkButton"); }, 60);
    EXPECT_EQ(Lines("analytics", "maze_run_started").size(), 1) << "a switch is no new run";

    EventBus::Emit("qa_maze_next");
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    App().Wait(3);
    EXPECT_EQ(Lines("analytics", "maze_run_finished").size(), 1);
    EXPECT_EQ(App().CountEvents("coins_earned"), 1);
    EXPECT_FALSE(App().CanTap("TalkButton"));
}

} // namespace
} // namespace Brindle
