/*
 * Runs missions built from steps and checks when steps enter, finish and are announced, and what a
 * cancel cuts short. `Trace` holds what the steps' callbacks and the mission's completion did,
 * while `BusEvents` holds the messages, so the two orders can be checked apart. The fixture's
 * mission notes "done" on completion, which makes an empty trace the sign of a mission that never
 * completed.
 */
#include "Engine/Audio/AudioSource.h"
#include "Foundation/Missions/MissionSteps.h"
#include "TraceTest.h"

namespace Brindle {
namespace {

class MissionTest : public TraceTest {
public:
    MissionTest() { Plan->OnComplete.Add(this, Note("done")); }

    std::shared_ptr<Mission> Plan = std::make_shared<Mission>();
};

TEST_F(MissionTest, StepsRunInOrderAndAreAnnouncedAfterTheyEnter) {
    Plan->Add<CallbackStep>(this, Note("a")).Add<DelayStep>(1.0f).Add<CallbackStep>(this, Note("b")).StartMission();
    // Drops the test's pointer in mid-run: a started mission has to stay alive without it.
    Plan.reset();
    Advance(0.9);
    EXPECT_EQ(Trace, "a");
    // The callback step finishes inside its own entry, so its finish is announced before its
    // start. The last message is the start of the delay. The exchange empties the list for the
    // next check.
    EXPECT_THAT(std::exchange(BusEvents, {}),
                testing::ElementsAre("mission_step_finished", "mission_step_started", "mission_step_started"));
    Advance(0.2);
    EXPECT_EQ(Trace, "a b done");
    EXPECT_THAT(BusEvents, testing::ElementsAre("mission_step_finished", "mission_step_finished", "mission_finished",
                                                "mission_step_started"));
}

TEST_F(MissionTest, AFinishOutOfTurnIsRefused) {
    const auto first = std::make_shared<MissionStep>();
    const auto last = std::make_shared<MissionStep>();
    Plan->AddMissionSteps({first, last}).StartMission();
    last->Finish();
    EXPECT_TRUE(HasLogged(LogLevel::Error, "[Mission] FinishStep: Mission step is not current step"));
    Plan->Cancel();
    first->Finish();
    EXPECT_FALSE(Plan->IsRunning() || Plan->IsFinished());

    // A cancelled mission can be started again and begins with its first step.
    Plan->StartMission();
    first->Finish();
    last->Finish();
    // Finishing the last step twice must not complete the mission twice.
    last->Finish();
    EXPECT_EQ(Trace, "done");
}

TEST_F(MissionTest, ACancelFromAListenerOrAnExitStopsTheMission) {
    // Finishes on entry and cancels on exit, so the cancel falls between two steps and the next
    // must not enter.
    struct CancellingStep final : MissionStep {
        void Enter() override { Finish(); }
        void Exit() override { GetMission()->Cancel(); }
    };
    std::make_shared<Mission>()->Add<CancellingStep>().Add<CallbackStep>(this, Note("never")).StartMission();

    // `Plan` is emptied before the cancel, and the temporary pointer keeps the mission alive until
    // `Cancel` returns.
    EventBus::Listen(MissionEvents::MissionStepFinished, this, [this] { std::exchange(Plan, nullptr)->Cancel(); });
    Plan->Add<DelayStep>(0.0f).Add<CallbackStep>(this, Note("never")).StartMission();
    Step(3);
    EXPECT_EQ(Trace, "");
    EXPECT_EQ(std::ranges::count(BusEvents, "mission_canceled"), 2);
}

TEST_F(MissionTest, ACancelLeavesTheCommandRunningButUnheard) {
    const auto command = Commands::Delay(0.1f);
    Plan->Add<CommandMissionStep>(command).StartMission();
    Plan->Cancel();
    Advance(0.2);
    EXPECT_TRUE(command->IsComplete());
    EXPECT_EQ(Trace, "");
}

TEST_F(MissionTest, AFailedCommandAndAnEndedSoundFinishTheirSteps) {
    auto& source = LoadScene().CreateScript<AudioSource>("Voice", AudioClip::Silence("line", 0.5f));
    // The failed command ends its step at once, so the half-second sound starts straight away:
    // still playing at 0.4, over by 0.6.
    Plan->Add<CommandMissionStep>(Commands::FromTask(FailedTask(std::runtime_error("no clip"))));
    Plan->Add<PlayAudioSourceStep>(source).StartMission();
    Advance(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Trace, "");
    Advance(0.2);
    EXPECT_EQ(Trace, "done");
}

} // namespace
} // namespace Brindle
