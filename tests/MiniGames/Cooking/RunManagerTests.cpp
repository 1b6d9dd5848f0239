#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"
#include "MiniGames/Cooking/Play/RunManager.h"
#include "Support/EngineTest.h"

namespace Brindle::Cooking {
namespace {

class RunManagerTest : public EngineTest {
protected:
    void Run(double seconds) {
        for (double end = Time::GameTime() + seconds; Time::GameTime() < end - 1e-9;) {
            Step();
            Manager.Tick();
        }
    }

    CookingGameSessionOrderIngredients Pool;
    RunManager Manager{90, Pool};
    int Completions = 0;
};

TEST_F(RunManagerTest, APauseStopsTheClockAndTheBarHoldsMeanwhile) {
    Manager.OnRunComplete.Add(this, [this] { ++Completions; });
    EXPECT_FLOAT_EQ(Manager.CompletionRatio(), 1) << "before the start";
    Manager.Start();
    Run(45);
    EXPECT_NEAR(Manager.CompletionRatio(), 0.5f, 0.01f);

    Manager.Pause();
    const float held = Manager.CompletionRatio();
    Run(20);
    EXPECT_FLOAT_EQ(Manager.CompletionRatio(), held);
    Manager.Resume();
    Run(44);
    EXPECT_EQ(Completions, 0);
    Run(2);
    EXPECT_EQ(Completions, 1) << "110 s after the start, 20 of them paused";

    // Pausing and resuming a finished run neither restarts it nor finishes it again.
    Manager.Pause();
    Manager.Resume();
    Run(5);
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(Manager.IsRunning());
}

TEST_F(RunManagerTest, APauseAtTheClocksFirstInstantStillCounts) {
    // The virtual clock reads 0 at the start, which must not read as "no pause".
    Manager.Start();
    Manager.Pause();
    Run(30);
    Manager.Resume();
    EXPECT_NEAR(Manager.SecondsToCompletion(), 90, 0.05f);
}

} // namespace
} // namespace Brindle::Cooking
