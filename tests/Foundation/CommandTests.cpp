/*
 * Checks how commands start, complete, cancel and fail: alone, inside groups and wrappers, awaited
 * by coroutines, and driven by the tickable registries. HeldCommand stays running until a test
 * completes it, which fixes the order of events without any frames, while FramesToComplete steps
 * the engine for commands that need time. Note gives a callback and Noting a command that add
 * their word to Trace, so one expected text states both what ran and in which order. TakeTrace
 * also empties it for the next part of a test.
 */
#include "Engine/Animation/Tweens.h"
#include "Foundation/Commands/PingCommand.h"
#include "Foundation/Commands/PlayAudioCommand.h"
#include "Foundation/Commands/TweenCommand.h"
#include "Foundation/Tickables/ApplicationTickables.h"
#include "TraceTest.h"

namespace Brindle {
namespace {

using namespace Commands;

/// Completes when it is told to.
class HeldCommand final : public Command {
public:
    using Command::Complete;
    // Counts the starts that took effect. Starting a running command does not reach HandleStart.
    int Starts = 0;

private:
    void HandleStart() override { ++Starts; }
};

class CommandTest : public TraceTest {
public:
    // A command that completes within Start gives 0. The count stops at 100, so that result means
    // it was still running when the helper gave up.
    int FramesToComplete(const CommandPtr& command, double frameSeconds = 0.1) {
        command->Start();
        int frames = 0;
        for (; command->IsRunning() && frames < 100; ++frames) {
            Step(1, frameSeconds);
        }
        return frames;
    }

    // Awaiting starts a command that has not run yet. The pointer is taken by value, so the
    // suspended coroutine holds its own share of the command.
    Task<> NoteAfter(CommandPtr command) {
        co_await command;
        Note("resumed")();
    }

    std::shared_ptr<HeldCommand> First = std::make_shared<HeldCommand>();
    std::shared_ptr<HeldCommand> Second = std::make_shared<HeldCommand>();
};

TEST_F(CommandTest, ListenersServeOneRunAndSeeItsEnd) {
    First->OnComplete.Add(this, [this] {
        EXPECT_TRUE(First->IsComplete() && !First->IsRunning());
        First->OnComplete.Add(this, Note("late"));
        // This second run begins inside the first one's completion. Its cancel drops "late", yet
        // "second" is still called, as it was listening when the first run ended.
        First->Start();
        First->Cancel();
    });
    First->OnComplete.Add(this, Note("second"));
    // A cancel before any start has no effect, and the listeners stay.
    First->Cancel();
    First->Start();
    First->Start();
    First->Complete();
    // Ends the second run, which the cancel left running but without listeners. Hence two starts
    // and a single word.
    First->Complete();
    EXPECT_EQ(Trace, "second");
    EXPECT_EQ(First->Starts, 2);
}

TEST_F(CommandTest, OnlyTheFirstCancelCounts) {
    First->OnComplete.Add(this, Note("dropped"));
    First->Start();
    // A cancel drops the listeners of that moment, but a held command goes on running. "kept" is
    // added after it, and as the second cancel is ignored, it hears the completion.
    First->Cancel();
    First->OnComplete.Add(this, Note("kept"));
    First->Start();
    First->Cancel();
    EXPECT_TRUE(First->IsRunning() && First->IsCancelled());
    First->Complete();
    EXPECT_EQ(Trace, "kept");
}

TEST_F(CommandTest, ASequenceRunsInOrderAndACancelDropsTheRest) {
    const auto group = Commands::Sequence({Noting("a"), Noting("b"), First, Second, Noting("never")});
    group->OnComplete.Add(this, Note("never"));
    group->Start();
    EXPECT_EQ(Trace, "a b");
    First->Complete();
    group->Cancel();
    EXPECT_TRUE(Second->IsCancelled());
    // The cancel has emptied the group, so a new start finds nothing to run and completes at once.
    group->Start();
    EXPECT_TRUE(group->IsComplete());
    EXPECT_EQ(Trace, "a b");
}

TEST_F(CommandTest, GroupsMayBeCancelledFromTheirMembersCallbacks) {
    const auto sequence = Commands::Sequence({First, Noting("never")});
    First->OnComplete.Add(this, [&] { sequence->Cancel(); });
    sequence->Start();
    First->Complete();

    const auto parallel = Parallel();
    // The cancel comes while Start is still going through the members, and the one after it must
    // not be started.
    parallel->AddCommand(Action(this, [&] { parallel->Cancel(); })).AddCommand(Noting("never")).Start();
    EXPECT_EQ(Trace, "");
    EXPECT_FALSE(sequence->IsComplete() || parallel->IsComplete());
}

TEST_F(CommandTest, AParallelGroupWaitsForItsLastMemberEvenALateOne) {
    const auto group = Parallel({Noting("a"), First});
    group->OnComplete.Add(this, Note("done"));
    group->Start();
    // A member added to a running group is started right away and counts towards its end.
    group->AddCommand(Second);
    First->Complete();
    EXPECT_TRUE(Second->IsRunning());
    EXPECT_EQ(Trace, "a");
    Second->Complete();
    EXPECT_EQ(Trace, "a done");
}

TEST_F(CommandTest, WrappersStartTheirCommandOnlyWhenDue) {
    // With a false condition the wrapped command is passed over.
    If(this, [] { return false; }, Noting("never"))->Start();
    const auto manual = Manual(Noting("manual"));
    // Started but not released, so nothing is noted yet. Lazy, in contrast, asks its function for
    // a new command at each of its two starts.
    manual->Start();
    const auto lazy = Commands::Lazy(this, [this] { return Noting("lazy"); });
    lazy->Start();
    lazy->Start();
    manual->StartWrappedCommand();
    // Once released, the wrapper no longer holds back, so this start runs the command directly and
    // gives the second "manual".
    manual->Start();
    EXPECT_EQ(Trace, "lazy lazy manual manual");

    const auto conditional = If(this, [] { return true; }, First);
    conditional->Start();
    conditional->Cancel();
    EXPECT_TRUE(First->IsCancelled());
}

TEST_F(CommandTest, AFailedTaskFailsEveryCommandAroundIt) {
    const TaskSource<int> source;
    const auto inner = FromTask(source.GetTask());
    const auto manual = Manual(Delayed(Commands::Lazy(this, [&] { return If(this, [] { return true; }, inner); }), 0));
    // The release may come before the start, in which case the wrapper does not wait.
    manual->StartWrappedCommand();
    const auto outer = Async(Commands::Sequence({Parallel({manual}), Noting("never")}));
    outer->OnComplete.Add(this, Note("never"));
    outer->OnFail.Add(this, Note("failed"));
    const Task<> waiting = NoteAfter(outer);
    // The zero delay needs one tick. After it, all the layers are running and the innermost one
    // waits for the task.
    Step();
    source.SetError(std::runtime_error("no clip"));

    // The error passes through each wrapper and group to the awaiting coroutine, which throws
    // instead of noting "resumed".
    EXPECT_THROW(Await(waiting), std::runtime_error);
    EXPECT_EQ(Trace, "failed");
    EXPECT_FALSE(outer->IsRunning() || outer->IsComplete());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "runtime_error: no clip"));
}

TEST_F(CommandTest, AThrowingActionStopsItsGroupAndReachesTheCaller) {
    const auto group =
        Commands::Sequence({Noting("a"), Action(this, [] { throw std::logic_error("bad"); }), Noting("never")});
    EXPECT_THROW(group->Start(), std::logic_error);
    // The exception leaves through Start, and the group must not be left looking as if it still
    // ran.
    EXPECT_FALSE(group->IsRunning() || group->IsComplete());
    EXPECT_EQ(Trace, "a");
}

TEST_F(CommandTest, ResultsAreThereOnCompletion) {
    int calls = 0;
    const auto action = Action(this, [] { return 3; });
    const auto async = AsyncAction(this, [&] { return TaskFromResult(++calls); });
    UpdatingValue<int> value(1);
    // The first wait passes at once, as the value is 1 already. The second holds the group through
    // 2 until 3 arrives.
    const auto group = Commands::Sequence({action, async, UntilValue(value, 1), UntilValue(value, 3)});
    EXPECT_EQ(calls, 0);
    group->Start();
    value.SetValue(2);
    EXPECT_TRUE(group->IsRunning());
    value.SetValue(3);
    EXPECT_TRUE(group->IsComplete());
    // The action's 3 plus the 1 from the first and only call of the counter.
    EXPECT_EQ(action->Data + async->Value, 4);
}

TEST_F(CommandTest, ACancelEndsAnAwaitingFlowUnlessTheCommandIsWrapped) {
    const Task<> plain = NoteAfter(First);
    // Async stands between the coroutine and the command, so the cancel ends the wait as an
    // ordinary completion and the coroutine goes on. Without it, the coroutine itself is
    // cancelled.
    const Task<> wrapped = NoteAfter(Async(Second));
    First->Cancel();
    Second->Cancel();
    Step();
    EXPECT_TRUE(plain.IsCancelled());
    EXPECT_TRUE(wrapped.IsSucceeded());
    EXPECT_EQ(TakeTrace(), "resumed");

    const CommandPtr done = Noting("once");
    done->Start();
    // Awaiting a command that is complete does not run it again, and the coroutine resumes without
    // a frame passing.
    NoteAfter(done);
    EXPECT_EQ(Trace, "once resumed");
}

TEST_F(CommandTest, ARunningCommandLivesUntilItOrItsSceneEnds) {
    LoadScene(&SceneTickables::AddTo);
    Commands::Sequence({Commands::Delay(0), Noting("ran")})->Start();
    auto endless = Commands::Sequence({Commands::Delay(1), Noting("never")});
    endless->Start();
    // Takes away the test's last strong reference, so from here on only the running command's own
    // registration can keep it alive.
    const std::weak_ptr<ICommand> watched = std::exchange(endless, nullptr);
    Step();
    EXPECT_FALSE(watched.expired());
    // Loading another scene ends the old one and lets go of the commands that were ticking in it.
    LoadScene(&SceneTickables::AddTo);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Trace, "ran");
}

TEST_F(CommandTest, CallbacksOfADeadOwnerAreSkippedAndFreed) {
    Scope owner(this);
    auto capture = std::make_shared<int>();
    const auto group = Commands::Sequence({Commands::Delay(0), Action(owner, [capture] { FAIL(); }),
                                           Tickable(owner, [] { FAIL(); }, [] { return false; })});
    group->Start();
    owner.Reset();
    // The lambda's copy is gone as soon as the owner ends, not when the group gets to it or is
    // destroyed.
    EXPECT_EQ(capture.use_count(), 1);
    Step(2);
    // A step whose owner is dead counts as done. Otherwise the Tickable, whose condition stays
    // false, would hold the group for ever.
    EXPECT_TRUE(group->IsComplete());
}

TEST_F(CommandTest, DelaysCountTicksOfGameTime) {
    const auto delay = Commands::Delay(0.45f);
    // Four ticks of 0.1 make 0.4, which is short of 0.45, so the fifth ends it. Started again, the
    // same delay ends on its first tick, as the wait is not served anew.
    EXPECT_EQ(FramesToComplete(delay), 5);
    EXPECT_EQ(FramesToComplete(delay), 1);
    EXPECT_EQ(FramesToComplete(Commands::Delay(0.45f, DelayEnd::NextFrame)), 6);
    // Each delay takes a tick of its own, even one of zero length.
    EXPECT_EQ(FramesToComplete(Commands::Sequence({Commands::Delay(0), Commands::Delay(0)})), 2);
    Time::SetTimeScale(0);
    // At time scale 0 the delay gets no nearer to its end, so the helper runs to its limit.
    EXPECT_EQ(FramesToComplete(Commands::Delay(0.1f)), 100);
}

TEST_F(CommandTest, CancelledWaitsDoNothingMore) {
    const auto delayed = Delayed(Noting("never"), 0.2f);
    const auto ticking = Tickable(this, Note("never"), [] { return false; });
    for (const CommandPtr& command : {CommandPtr(delayed), CommandPtr(ticking)}) {
        command->Start();
        command->Cancel();
    }
    Advance(0.5);
    // A cancel during the wait still ends in completion, but without the wrapped command having
    // run.
    EXPECT_TRUE(delayed->IsComplete());
    EXPECT_EQ(Trace, "");
}

TEST_F(CommandTest, ATickThatThrowsFailsItsCommandAndHoldsUpNoOther) {
    const auto throwing = Tickable(this, [] { throw std::runtime_error("bad tick"); }, [] { return false; });
    throwing->OnFail.Add(this, Note("failed"));
    throwing->Start();
    const auto delay = Commands::Delay(0.1f);
    delay->OnComplete.Add(this, Note("waited"));
    delay->Start();
    Advance(0.5);
    EXPECT_FALSE(throwing->IsRunning());
    // The tick that throws comes first and fails its own command once. The delay registered after
    // it is still served.
    EXPECT_EQ(Trace, "failed waited");
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("bad tick"));
}

TEST_F(CommandTest, AResumedTimerRunsAtOnceAndCountsFromThere) {
    const auto timer = Timer(this, Note("ring"), 1);
    timer->Start();
    Advance(1.5);
    timer->Pause();
    timer->Resume();
    Advance(0.9);
    // It rings at the start, after one second and on resuming. The half second gone before the
    // pause is forgotten: the next ring is due a full second after resuming, so not at 0.9 but by
    // 1.1.
    EXPECT_EQ(TakeTrace(), "ring ring ring");
    Advance(0.2);
    timer->Cancel();
    Advance(3);
    EXPECT_EQ(Trace, "ring");
}

TEST_F(CommandTest, ATweenWaitsForItsCommandAndStopsWithIt) {
    SceneObject& object = LoadScene().CreateObject("Mover");
    const auto cancelled = std::make_shared<TweenCommand>(Tweens::MoveX(object, 1, 1).OnComplete(this, Note("never")));
    Advance(0.5);
    // The tween was created half a second ago, but it stands still until its command starts.
    EXPECT_EQ(object.Position().x, 0);
    cancelled->Start();
    Advance(0.5);
    cancelled->Cancel();
    Advance(1);
    // Half of the time covers three quarters of the way, because the tween slows down towards its
    // end.
    EXPECT_NEAR(object.Position().x, 0.75f, 0.05f);
    // Two frames give 0.2 seconds of the 0.25, so it takes a third.
    EXPECT_EQ(FramesToComplete(std::make_shared<TweenCommand>(Tweens::MoveX(object, 2, 0.25f))), 3);
    EXPECT_EQ(Trace, "");
}

TEST_F(CommandTest, AKilledTweenCommandCompletesWhereItStands) {
    SceneObject& object = LoadScene().CreateObject("Mover");
    const auto command = std::make_shared<TweenCommand>(Tweens::MoveX(object, 1, 1));
    command->OnComplete.Add(this, Note("complete"));
    command->OnFail.Add(this, Note("failed"));
    command->Start();
    Advance(0.5);
    // Unlike a cancel, a kill tells the OnComplete listeners. The object stays where the tween
    // left it.
    command->Kill();
    Advance(1);
    EXPECT_NEAR(object.Position().x, 0.75f, 0.05f);
    EXPECT_TRUE(command->IsComplete() && !command->IsFailed());
    EXPECT_EQ(Trace, "complete");
}

TEST_F(CommandTest, AClipOnAPausedContainerWaitsForItsOwner) {
    auto& source = LoadScene().CreateScript<AudioSource>("Voice");
    const auto container = std::make_shared<AudioSourceContainer>(source, AudioSourceContainer::State::Paused);
    const auto command = std::make_shared<PlayAudioCommand>(AudioClip::Silence("word", 0.5f), container);
    command->Start();
    // Twice the clip's length passes while the container is paused, and none of it counts.
    Advance(1);
    container->SetIsPlaying(true);
    Advance(0.4);
    EXPECT_TRUE(command->IsRunning());
    // 0.4 + 0.2 seconds of playing exceed the clip's 0.5.
    Advance(0.2);
    EXPECT_TRUE(command->IsComplete());

    // Without a clip the command ends after one frame with a warning, so a group around it is not
    // held up.
    EXPECT_EQ(FramesToComplete(std::make_shared<PlayAudioCommand>(AudioClip(), source)), 1);
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "_audioSource.clip == null"));
}

TEST_F(CommandTest, APingEndsOnAnAnswerATimeOutOrAFailedLookUp) {
    struct Network final : IPingService {
        Task<std::string> ResolveAddress(std::string host) override {
            return host == "unknown" ? FailedTask<std::string>(std::runtime_error("no such host"))
                                     : TaskFromResult(host);
        }
        // Written in full because Commands, whose names are visible here too, has a Delay that
        // makes a command and not a task.
        Task<> Probe(Lifetime, std::string address) override { return Brindle::Delay(address == "near" ? 0.25 : 99); }
    };
    const auto ping = [this](const char* host, int timeout) {
        auto command = std::make_shared<PingCommand>(std::make_shared<Network>(), host, timeout);
        FramesToComplete(command);
        return command;
    };
    // The answer takes 250 ms but is noticed only at frames of 100 ms, so 300 is the least. The
    // tolerance allows for one more frame, 400.
    EXPECT_NEAR(ping("near", PingCommand::UnsetTimeout)->DurationMilliseconds(), 350, 51);
    const auto far = ping("far", 1000);
    // A time-out is a result and completes the command, while a failed look-up fails it.
    EXPECT_TRUE(far->IsComplete() && far->IsTimedOut());
    EXPECT_TRUE(ping("unknown", PingCommand::UnsetTimeout)->IsFailed());
}

struct Ticker final : Owner, ISceneTickable, IApplicationTickable {
    explicit Ticker(std::function<void()> action) : Action(std::move(action)) {}
    // One override serves both interfaces, so the same object can go into either registry.
    void Tick() override { Action(); }
    std::function<void()> Action;
};

TEST_F(CommandTest, TheSceneRegistryAppliesRemovalsThenAdditionsThenTicks) {
    auto& registry = LoadScene(&SceneTickables::AddTo).Services().Resolve<SceneTickables>();
    Ticker a(Note("a"));
    auto b = std::make_unique<Ticker>(Note("b"));
    registry.Register(&a);
    registry.Register(b.get());
    registry.Register(&a);
    // Removals are applied first, when b is not in the list yet, so this one finds nothing and b
    // is still added. Registering a twice makes it tick twice.
    registry.Unregister(b.get());
    Step();
    EXPECT_EQ(TakeTrace(), "a b a");
    // One removal takes out both entries of a, which leaves b to tick alone.
    registry.Unregister(&a);
    Step();
    // b is destroyed without being unregistered, and the registry must not call it any more.
    b.reset();
    Step();
    EXPECT_EQ(Trace, "b");
}

TEST_F(CommandTest, TheAppRegistryTicksBeforeItAppliesItsQueues) {
    Services().Bind<ApplicationTickables>();
    Services().Build();
    Ticker a(Note("a"));
    ApplicationTickables::GetInstance().Register(&a);
    // The list is still empty when this frame ticks it, and a is added afterwards.
    Step();
    EXPECT_EQ(Trace, "");
    ApplicationTickables::GetInstance().Unregister(&a);
    // The removal is also applied after the ticks, so a runs once more in the first of these
    // frames and not in the second.
    Step(2);
    EXPECT_EQ(Trace, "a");
}

} // namespace
} // namespace Brindle
