/*
 * Follows coroutine tasks through completion, failure, cancellation and the way back from worker
 * threads. The fixture's members are the flows under test; they take an owner or lifetime first,
 * or run for the fixture itself, and leave notes that show how far they came. Most steps are
 * frames run by hand, so results that arrive on a frame can be told from those that are there at
 * once.
 */
#include "Engine/Async/Threads.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Brindle {
namespace {

using ::testing::ElementsAre;

class TaskTest : public EngineTest {
public:
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    Task<std::string> Relay(Task<std::string> input) { co_return co_await input; }

    // The lifetime is not used in the body; it is there to tie the flow to an owner. The other
    // parameters are taken by value, as the flow outlives the call and references might not.
    Task<> Note(Lifetime, Task<> awaited, std::string text) {
        co_await awaited;
        Notes.push_back(text);
    }

    Task<> ResetOwnScope(Scope& scope) {
        co_await NextFrame();
        // This ends the owner of the very flow that is running. The code up to the next wait still
        // runs, and that wait is where the flow stops, even though its task is already complete.
        scope.Reset();
        Notes.emplace_back("ran on");
        co_await CompletedTask();
        Notes.emplace_back("passed a wait");
    }

    Task<> Throw() {
        // Waiting a frame first makes the failure come after the caller already holds the task.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    std::vector<std::string> Notes;
};

TEST_F(TaskTest, StartsEagerlyAndServesEveryWaiterInOrder) {
    EXPECT_EQ(Double(TaskFromResult(2)).Result(), 4);

    TaskSource<int> source;
    const Task<int> doubled = Double(source.GetTask());
    Note(this, doubled, "first");
    Note(this, doubled, "second");
    EXPECT_FALSE(doubled.IsDone());
    // Resumes the waiting flows within the call, in the order in which they began to wait, so no
    // frame is needed before the checks.
    source.SetResult(21);
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_THAT(Notes, ElementsAre("first", "second"));
}

TEST_F(TaskTest, ResultIsMovedOnlyToItsSoleHolder) {
    TaskSource<std::string> source;
    const Task<std::string> shared = Relay(source.GetTask());
    // The inner relay's task has no other holder, so its text may be moved on. The shared task is
    // still held here and must keep its text; a move out of it would show in the last comparison.
    const Task<std::string> first = Relay(Relay(shared));
    source.SetResult("a text too long to be stored inline");
    EXPECT_EQ(first.Result(), "a text too long to be stored inline");
    EXPECT_EQ(Relay(shared).Result(), first.Result());
}

TEST_F(TaskTest, EndingAnOwnerCancelsItsFlowAndReleasesWaiters) {
    Scope turn(this);
    const Task<> flow = Note(turn, Delay(1), "flow");
    const Task<> follower = Note(this, flow, "follower");
    flow.Finally(this, [this] { Notes.emplace_back("finally"); });

    turn.Reset();
    EXPECT_TRUE(flow.IsCancelled());
    // The flow counts as cancelled at once, but its waiters hear of it later, so there is no note
    // yet.
    EXPECT_THAT(Notes, ElementsAre());
    Advance(2);
    EXPECT_TRUE(follower.IsCancelled());
    // The cleanup runs after a cancellation too, while the follower is cancelled in turn and does
    // not reach its note.
    EXPECT_THAT(Notes, ElementsAre("finally"));

    // An empty lifetime has no owner alive, so the flow is cancelled before its first line
    // although its task is complete.
    EXPECT_TRUE(Note(Lifetime(), CompletedTask(), "never started").IsCancelled());
    // The source is a temporary that dies without a result. Its task must be cancelled, or its
    // waiters would hang for ever.
    const Task<> orphan = TaskSource<>().GetTask();
    EXPECT_TRUE(orphan.IsCancelled());
}

TEST_F(TaskTest, FlowThatEndsItsOwnOwnerStopsAtItsNextWait) {
    Scope turn(this);
    const Task<> flow = ResetOwnScope(turn);
    Step(2);
    EXPECT_TRUE(flow.IsCancelled());
    EXPECT_THAT(Notes, ElementsAre("ran on"));
}

TEST_F(TaskTest, OnlyUnobservedFailuresAreReported) {
    // Awaiting rethrows the failure, which counts as having seen it, so it is not reported as
    // well.
    EXPECT_THROW(Await(WhenAll(Throw(), Delay(0.1))), std::runtime_error);
    EXPECT_THAT(TakeFailures(), ElementsAre());

    Note(this, Throw(), "skipped");
    Step();
    // The failure passes through two tasks but is reported once, for the outer one that nobody
    // awaits.
    EXPECT_THAT(TakeFailures(), ElementsAre("broken"));
    EXPECT_THAT(Notes, ElementsAre());
}

TEST_F(TaskTest, DelaysFollowTheirClock) {
    Time::SetTimeScale(0);
    const Task<> game = Delay(0.5);
    // Game time stands still at scale 0, so the real delay, at index 1, wins after one second of
    // 60 frames.
    EXPECT_EQ(Await(WhenAny(game, Delay(1, TimeBase::Real))), 1u);
    EXPECT_EQ(Time::FrameCount(), 60u);

    Time::SetTimeScale(2);
    Await(game);
    // At scale 2, half a second of game time takes a quarter of a second, or 15 frames.
    EXPECT_EQ(Time::FrameCount(), 75u);
}

TEST_F(TaskTest, ConditionIsNotAskedAfterItsOwnerEnds) {
    auto owner = std::make_unique<Owner>();
    // The condition holds a plain pointer to its owner, so asking it once more after the reset
    // would read freed memory.
    const Task<> wait = WaitUntil(*owner, [target = owner.get()] { return !target->IsAlive(); });
    owner.reset();
    Step(2);
    EXPECT_TRUE(wait.IsCancelled());
}

TEST_F(TaskTest, BackgroundWorkArrivesOnTheNextFrame) {
    const Task<bool> onMain = RunInBackground([] { return Dispatcher::IsMainThread(); });
    const Task<> failing = RunInBackground([] { throw std::runtime_error("disk"); });
    // Even if the worker has finished by now, its result is handed over on a frame, so the task
    // cannot be done yet.
    EXPECT_FALSE(onMain.IsDone());
    Step();
    EXPECT_FALSE(onMain.Result());
    EXPECT_THROW(failing.Result(), std::runtime_error);

    bool ranOnMain = false;
    EXPECT_TRUE(Await(
        RunInBackground([&] { return Dispatcher::RunAndWait([&] { ranOnMain = Dispatcher::IsMainThread(); }); })));
    EXPECT_TRUE(ranOnMain);
}

TEST_F(TaskTest, ShutdownReleasesABlockedWorker) {
    // Starts as true, so that false can only have come from the call that was released.
    bool ran = true;
    std::jthread worker([&] { ran = Dispatcher::RunAndWait([] {}); });
    // No frame runs meanwhile, so the worker has time to reach its wait and stays blocked there
    // until the engine stops.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    StopEngine();
    worker.join();
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace Brindle
