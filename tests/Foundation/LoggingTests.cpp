/*
 * Checks the logging and crash reporting of the foundation, and that the shipped data tables agree
 * with each other. Log lines are compared as text, including the caller's name that CDebug works
 * out from a function signature, and lines from worker threads must survive the end of the app.
 * Exceptions go through ExceptionThrowerScript, which can hold them until a thrower exists, and
 * are collected with TakeFailures. The last tests load the game database and the build list and
 * hold them against the code's own ids and version.
 */
#include "Engine/Async/Threads.h"
#include "Engine/Core/Json.h"
#include "Foundation/DevTools/BuildInfo.h"
#include "Foundation/FoundationInstaller.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Foundation/Logging/ExceptionThrowerScript.h"
#include "Platform/Storage/FileStore.h"
#include "Support/PlatformTest.h"

#include <atomic>
#include <thread>

namespace Brindle {
namespace {

class LoggingTest : public PlatformTest {
public:
    // The line is written after a suspension, when the coroutine is resumed by the engine, and
    // must still name this method.
    Task<> WriteLater() {
        co_await NextFrame();
        CDebug::LogWarning("{} clips", 3);
    }
};

TEST_F(LoggingTest, ALineCarriesTheTimeAndItsCaller) {
    Await(WriteLater());
    EXPECT_EQ(LogLines.back().Level, LogLevel::Warning);
    // One frame of a sixtieth of a second has passed. Its 0.016666 is cut off after five digits
    // and not rounded up to 0.01667.
    EXPECT_EQ(LogLines.back().Text, "[09:00:00.01666][<b><color=#7BCF3A>LoggingTest</color></b>] "
                                    "<b><color=cyan>WriteLater()</color></b>: 3 clips");
    // With an empty caller the message is not lost: it moves into a warning.
    CDebug::LogError("lost", {});
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "methodBase is null! Message: lost"));
}

TEST_F(LoggingTest, AWorkersLinesAreWrittenAlsoWhenTheAppEndsBeforeTheNextFrame) {
    // Shared with the worker by value, so that the flag lives as long as either side uses it.
    const auto ending = std::make_shared<std::atomic<bool>>(false);
    std::ignore = RunInBackground([ending] {
        CDebug::Log("before the end");
        // Blocks until the flag is no longer false, so the second part cannot run before the test
        // is about to stop the engine.
        ending->wait(false);
        // By now the app is ending and waits for this worker.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        CDebug::LogWarning("during the end");
        Log::Error("engine line");
    });
    ending->store(true);
    ending->notify_all();
    // No frame is stepped in this test, so stopping has to wait for the worker and write out what
    // it logged.
    StopEngine();
    EXPECT_TRUE(HasLogged(LogLevel::Info, ": before the end"));
    EXPECT_TRUE(HasLogged(LogLevel::Warning, ": during the end"));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "engine line"));
}

TEST(DebugUtilsTest, NamesAreCutOutOfAnySignature) {
    // Colons inside template arguments and return types must not be taken for the class. A lambda
    // counts as the method that holds it, here Hop. A function outside any class goes by its file
    // instead, so src/Tools.cpp gives "Tools".
    const std::pair<const char*, const char*> cases[] = {
        {"std::function<void (int)> Brindle::Pool<int, a::B>::Get(int) const [T = int]", "Pool Get()"},
        {"auto Brindle::Maze::Goal::Hop()::(anonymous class)::operator()() const", "Goal Hop()"},
        {"const Item *Brindle::Shop::Find(std::string_view)", "Shop Find()"},
        {"void Brindle::(anonymous namespace)::Helper()", "Tools Helper()"},
    };
    for (const auto& [signature, names] : cases) {
        EXPECT_EQ(DebugUtils::GetCleanDeclaringTypeName(signature, "src/Tools.cpp") + " " +
                      DebugUtils::GetCleanMethodName(signature),
                  names);
    }
}

TEST_F(LoggingTest, CrashReportsAreFiledOnceCollectionIsOn) {
    Scenes().Persistent().Build(InstallCrashReporting);
    // Collection is still off, so this one must leave no report behind.
    Crashlytics::LogException(std::runtime_error("too early"));
    Crashlytics::EnableCrashlytics();
    Crashlytics::SetCustomKey("game", "maze");
    ExceptionThrowerScript::ThrowExceptionInCoroutine(std::make_exception_ptr(std::out_of_range("no tile")));

    EXPECT_EQ(TakeFailures().size(), 1u);
    EXPECT_TRUE(HasLogged(LogLevel::Info, "game : maze"));
    // The whole file is parsed as a single value, which fits because one report is expected in it.
    const Json report = ParseJson(Get<FileStore>().Read("crash_reports.jsonl").value());
    EXPECT_EQ(report["exception"], "out_of_range: no tile");
    EXPECT_EQ(report["keys"]["game"], "maze");
}

TEST_F(LoggingTest, QueuedExceptionsAreRaisedOnceWhenAThrowerWakes) {
    for (const char* text : {"first", "second"}) {
        ExceptionThrowerScript::ThrowExceptionInCoroutine(std::make_exception_ptr(std::runtime_error(text)));
    }
    // This way needs no thrower in the scene, so its exception is raised before the two that are
    // queued above.
    ExceptionThrowerScript::ThrowExceptionInNewThread(std::make_exception_ptr(std::runtime_error("thread")));
    Step();
    // The first thrower empties the queue. The second scene's finds nothing, so no exception is
    // raised twice.
    for (int scenes = 0; scenes < 2; ++scenes) {
        LoadScene().CreateScript<ExceptionThrowerScript>("Thrower");
    }
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("thread", "first", "second"));
}

TEST_F(LoggingTest, AGameWithoutTheHubLogsItsLostEvents) {
    Services().BindValue(MiniGameIdCatalogueSO().Maze, MiniGameIdSO::BindingId);
    // No handler of the hub is bound here, so the event goes nowhere, and sending it ends in a log
    // line and not in a failure.
    Services().Create<LocalMiniGameEventHandler>()->SendEvent("game_launched");
    EXPECT_TRUE(HasLogged(LogLevel::Info, "_globalMiniGameEventHandler is not set!"));
}

TEST_F(LoggingTest, TheHubDataAgreesWithTheCatalogue) {
    const auto database = WrapperMiniGamesDatabaseScriptableObject::Load();
    const MiniGameIdCatalogueSO ids;
    for (const auto& id : {ids.Maze, ids.Cooking, ids.Runner, ids.ARPhoto, ids.Dressup, ids.Garden, ids.Music}) {
        // Stops the test with the id in question before the next line dereferences an empty
        // result.
        ASSERT_TRUE(database.GetMiniGameById(id.Value)) << id.Value;
        EXPECT_EQ(database.GetMiniGameById(id.Value)->MiniGameIdentifier, id);
    }
    // Look-up goes by the id's value. The name of the catalogue's member is not one.
    EXPECT_FALSE(database.GetMiniGameById("Maze"));
}

TEST(BuildInfoTest, TheOnlyBuildIsTheReleaseWithEveryGameAndThisVersion) {
    const auto builds = BuildInfoDatabaseScriptableObject::Load();
    // The two size checks guard the look-up and the indexing below.
    ASSERT_EQ(builds.BuildOptions.size(), 1U);
    const BuildInfoScriptableObject& release = builds.BuildOptions.at("release");
    const auto games = WrapperMiniGamesDatabaseScriptableObject::Load().MiniGames;
    ASSERT_EQ(release.ListOfMiniGames.size(), games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Compared by index, so the build must list the games in the database's order too.
        EXPECT_EQ(release.ListOfMiniGames[i].MiniGameIdentifier, games[i].MiniGameIdentifier);
    }
    EXPECT_EQ(release.Version, AppBuild().Version);
    EXPECT_EQ(release.BuildNumber, AppBuild().BuildNumber);
    EXPECT_FALSE(release.IsDevelopment);
}

} // namespace
} // namespace Brindle
