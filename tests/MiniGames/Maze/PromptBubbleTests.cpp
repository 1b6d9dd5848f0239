/*
 * Checks the bars that show that the maze is listening. The fixture puts four bars on a canvas and
 * gives them to the visualizer, and the test then advances time and reads the heights that the
 * visualizer has set.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiRect.h"
#include "MiniGames/Maze/Ui/MazePrompts.h"
#include "Support/EngineTest.h"

namespace Brindle::Maze {
namespace {

class MazeInputAudioVisualizerTest : public EngineTest {
protected:
    void SetUp() override {
        Scene& scene = LoadScene();
        auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
        std::vector<UiRect*> bars;
        for (int index = 0; index < 4; ++index) {
            bars.push_back(&Ui::AddBox(canvas, "Bar", Place::Sized({30, 50})));
        }
        // The copy has to be taken before the move below, which hands the vector to the component.
        // Both lists point to the same bars.
        Bars = bars;
        Visualizer = &canvas.Object().AddComponent<MazeInputAudioVisualizerScript>(std::move(bars));
        Step();
    }

    std::vector<UiRect*> Bars;
    MazeInputAudioVisualizerScript* Visualizer = nullptr;
};

TEST_F(MazeInputAudioVisualizerTest, ListeningBarsDanceWithinTheirRangeAndRestAtTheLeastHeightWithinAPeriod) {
    Visualizer->SetActive(true);
    bool anyMoved = false;
    for (int period = 0; period < 10; ++period) {
        Advance(Visualizer->Period);
        for (const UiRect* bar : Bars) {
            EXPECT_GE(bar->Size().y, Visualizer->MinHeight - 0.01f);
            EXPECT_LE(bar->Size().y, Visualizer->MaxHeight + 0.01f);
            EXPECT_EQ(bar->Size().x, 30) << "only the height moves";
            // One bar that rises more than 1 above the least height in any of the ten periods is
            // enough, as a single height may well be low.
            anyMoved |= bar->Size().y > Visualizer->MinHeight + 1;
        }
    }
    EXPECT_TRUE(anyMoved);

    Visualizer->SetActive(false);
    Advance(2 * Visualizer->Period + 2 * FrameSeconds);
    for (const UiRect* bar : Bars) {
        EXPECT_NEAR(bar->Size().y, Visualizer->MinHeight, 0.01f);
    }
}

} // namespace
} // namespace Brindle::Maze
