/*
 * Feeds pointer events to the runner's on-screen buttons and checks what the control script makes
 * of them. A reader component polls the controls in its own Update, which shows what game code
 * sees during a frame, while the tests also ask the controls directly between frames.
 */
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiRect.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "Support/TouchTest.h"

namespace Brindle::Runner {
namespace {

/// Reads the controls in its update, as the game does.
class ControlsReader final : public Component {
public:
    explicit ControlsReader(RunnerControlUIScript& controls) : _controls(controls) {}

    // Counts updates and not taps, so a button held for three frames would add three.
    int LeftFrames = 0;
    bool SawNitro = false;

private:
    void Update() override {
        LeftFrames += _controls.IsLeftButtonPressed() ? 1 : 0;
        SawNitro = SawNitro || _controls.IsNitroButtonPressed();
    }

    // Held by reference, so the controls must live as long as the reader; the fixture puts both in
    // one scene.
    RunnerControlUIScript& _controls;
};

class RunnerControlsTest : public TouchTest {
protected:
    void SetUp() override {
        LoadScene([this](Scene& scene) {
            auto& canvas = Ui::AddCanvas(scene.Root(), "Hud");
            auto& arrows = Ui::AddBox(canvas, "Arrows", Place::BottomLeft({60, 60}, {560, 260}));
            Left = &Ui::AddIconButton(arrows, "Left", Place::Left({0, 0}, {260, 260}), "previous");
            Button& right = Ui::AddIconButton(arrows, "Right", Place::Right({0, 0}, {260, 260}), "next");
            Nitro = &Ui::AddIconButton(canvas, "Nitro", Place::BottomRight({60, 60}, {300, 300}), "play");
            // The three buttons have the same type, so swapping them here would still compile.
            Controls = &arrows.Object().AddComponent<RunnerControlUIScript>(*Nitro, *Left, right, arrows.Object());
            Reader = &scene.CreateScript<ControlsReader>("Reader", *Controls);
        });
    }

    Vec2 CenterOf(Button& button) { return UiRect::Of(button.Object()).ScreenCenter(); }

    Button* Left = nullptr;
    Button* Nitro = nullptr;
    RunnerControlUIScript* Controls = nullptr;
    ControlsReader* Reader = nullptr;
};

TEST_F(RunnerControlsTest, ATapShorterThanAFrameStillCountsForThatFrameOnly) {
    // A mouse click can go down and up between two frames.
    Input::FeedPointerDown(CenterOf(*Left));
    // Down and up both arrive before the first Step, so the finger is already gone when a frame
    // runs. The press must still be reported in one of the three frames.
    Input::FeedPointerUp(CenterOf(*Left));
    Step(3);
    EXPECT_EQ(Reader->LeftFrames, 1);
    EXPECT_FALSE(Controls->IsLeftButtonPressed());
}

TEST_F(RunnerControlsTest, HidingTheNitroForgetsAHeldPressUntilANewOne) {
    Press(CenterOf(*Nitro));
    EXPECT_TRUE(Controls->IsNitroButtonPressed());
    // The pointer is still down at this moment, so the press has to be dropped by the hiding
    // itself and not by a release.
    Controls->HideNitroButton();
    Step();
    EXPECT_FALSE(Controls->IsNitroButtonPressed());
    Release();
    Controls->ShowNitroButton();
    Step();
    EXPECT_FALSE(Controls->IsNitroButtonPressed());
}

} // namespace
} // namespace Brindle::Runner
