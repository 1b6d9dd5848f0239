/*
 * Drives the watcher through game time to check when it repeats an operation and when it raises
 * the no-internet view. One form of `StartWatching` takes a function, which can be called again
 * after a bad attempt; the other takes a task already under way, which can only be followed to its
 * end. The view tests hold such a task open through a `TaskSource` and complete it by hand.
 */
#include "Hub/Controller/AsyncOperationWatcher.h"
#include "Hub/ShellTest.h"
#include "MiniGameFramework/Overlays/NoInternetViewScript.h"
#include "Platform/Device/NetworkSwitch.h"

namespace Brindle::Hub {
namespace {

class WatcherTest : public ShellTest {
protected:
    AsyncOperationWatcher& Watcher() { return Get<AsyncOperationWatcher>(); }
    NoInternetViewScript& View() { return Get<NoInternetViewScript>(); }

    /// When each attempt began, in game time.
    std::vector<double> Attempts;
};

TEST_F(WatcherTest, RepeatsAnUnexpectedResultEveryFiveSeconds) {
    // The final `true` is the expected result. The function gives it only on its third call, so
    // with pauses of five seconds the attempts begin near 0, 5 and 10.
    const Task<bool> signIn = Watcher().StartWatching(
        this,
        [this] {
            Attempts.push_back(Time::GameTime());
            return TaskFromResult(Attempts.size() == 3);
        },
        true);
    EXPECT_TRUE(Await(signIn));
    ASSERT_EQ(Attempts.size(), 3u);
    EXPECT_NEAR(Attempts[1] - Attempts[0], AsyncOperationWatcher::RetrySeconds, 0.05);
    EXPECT_NEAR(Attempts[2] - Attempts[1], AsyncOperationWatcher::RetrySeconds, 0.05);
    // An unexpected result is repeated quietly; only a failure belongs in the log as an error.
    EXPECT_EQ(CountLogs("Error"), 0);
}

TEST_F(WatcherTest, LogsEachFailureAndKeepsTheCallerWaiting) {
    // This lambda is no coroutine, so the exception leaves the call itself instead of arriving in
    // a returned task. The watcher has to handle that as a failed attempt too.
    const Task<int> read = Watcher().StartWatching(this, [this]() -> Task<int> {
        Attempts.push_back(Time::GameTime());
        throw std::runtime_error("the cloud is away");
    });
    // Twelve seconds cover the attempts near 0, 5 and 10 but not the one due at 15.
    Advance(12);
    EXPECT_EQ(Attempts.size(), 3u);
    EXPECT_FALSE(read.IsDone());
    EXPECT_EQ(std::ranges::count_if(LogLines,
                                    [](const LogLine& line) {
                                        return line.Level == LogLevel::Error &&
                                               line.Text.find("the cloud is away") != std::string::npos;
                                    }),
              3);
}

TEST_F(WatcherTest, AWatchedTaskEndsAsItDoes) {
    const TaskSource<std::string> source;
    const Task<std::string> watched = Watcher().StartWatching(source.GetTask());
    // There is no function to call again here, so the error goes through to whoever awaits the
    // watched task.
    source.SetError(std::runtime_error("no such document"));
    EXPECT_THROW(Await(watched), std::runtime_error);
}

TEST_F(WatcherTest, ShowsTheViewOnlyWhenAllowedAndAfterItsTimeout) {
    struct Case {
        bool IsOffline;
        bool CanShow;
        double ShownAfter;
    };
    // Serves as both the waiting limit and the expected time of the case where the view must stay
    // hidden. That wait runs out at about 40, within the bounds 39.9 and 40.2; the offline case
    // must land between 5.1 and 5.3.
    constexpr double Never = 40;
    for (const Case& test : {Case{true, true, 5.1}, Case{false, true, 15.1}, Case{true, false, Never}}) {
        SCOPED_TRACE(testing::Message() << test.IsOffline << test.CanShow);
        test.IsOffline ? Get<NetworkSwitch>().GoOffline() : Get<NetworkSwitch>().GoOnline();
        Watcher().CanShowNoInternetView = test.CanShow;
        const TaskSource<> pending;
        Watcher().StartWatching(pending.GetTask());
        const double start = Time::GameTime();
        AdvanceUntil([&] { return View().IsPopupShown(); }, Never);
        const double shownAfter = Time::GameTime() - start;
        EXPECT_GE(shownAfter + 1e-9, std::min(test.ShownAfter, Never - 0.1));
        EXPECT_LT(shownAfter, test.ShownAfter + 0.2);

        // Ending the operation must take the view down, which also leaves it hidden for the next
        // case.
        pending.SetResult();
        Advance(0.2);
        EXPECT_FALSE(View().IsPopupShown());
    }
}

TEST_F(WatcherTest, ShowsTheViewAgainWhileTheOperationLasts) {
    Get<NetworkSwitch>().GoOffline();
    Watcher().CanShowNoInternetView = true;
    const TaskSource<> pending;
    Watcher().StartWatching(pending.GetTask());
    ASSERT_TRUE(AdvanceUntil([&] { return View().IsPopupShown(); }, 6));
    // Hiding the view does not end the watch: the wait starts over, so the view must return
    // between 4.9 and 5.3 seconds from here.
    View().HidePopup();
    Advance(4.9);
    EXPECT_FALSE(View().IsPopupShown());
    EXPECT_TRUE(AdvanceUntil([&] { return View().IsPopupShown(); }, 0.4));
    pending.SetResult();
}

} // namespace
} // namespace Brindle::Hub
