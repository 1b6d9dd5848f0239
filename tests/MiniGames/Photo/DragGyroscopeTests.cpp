/*
 * Turns a view by touch and by arrow keys and checks the angles, with a button on the canvas to
 * show that a control keeps its drags to itself. The gyroscope has to be set running first, as the
 * fixture does.
 */
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Platform/Device/DragGyroscope.h"
#include "Support/TouchTest.h"

namespace Brindle {
namespace {

class DragGyroscopeInputTest : public TouchTest {
protected:
    void SetUp() override {
        LoadScene([&](Scene& scene) {
            auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
            Button = &Ui::AddIconButton(canvas, "Photo", Place::BottomRight({0, 0}, {400, 400}), "camera");
            Gyroscope = &scene.CreateScript<DragGyroscope>("Gyroscope");
        });
        Gyroscope->SetRunning(true);
    }

    Brindle::Button* Button = nullptr;
    DragGyroscope* Gyroscope = nullptr;
};

TEST_F(DragGyroscopeInputTest, ADragTurnsTheViewUnlessItStartsOnAControl) {
    // The world follows the finger: a drag to the right turns the view left, one upwards looks down.
    Drag({200, 400}, {500, 300});
    EXPECT_LT(Gyroscope->Yaw(), -5);
    EXPECT_GT(Gyroscope->Pitch(), 3);

    const float yaw = Gyroscope->Yaw();
    const Vec2 onButton = Button->Box().ScreenCenter();
    int clicks = 0;
    Button->OnClick.Add(this, [&] { ++clicks; });
    // The drag starts on the button and leaves it, so it must neither turn the view nor count as a
    // click.
    Drag(onButton, onButton - Vec2(300, 0));
    EXPECT_FLOAT_EQ(Gyroscope->Yaw(), yaw);
    EXPECT_EQ(clicks, 0) << "a drag is no tap";
}

TEST_F(DragGyroscopeInputTest, HeldArrowKeysTurnNinetyDegreesASecond) {
    Input::FeedKeyDown(Key::Right);
    Advance(0.5);
    Input::FeedKeyUp(Key::Right);
    Step();
    // Half a second at 90 degrees a second makes 45; the tolerance covers a frame at either end.
    EXPECT_NEAR(Gyroscope->Yaw(), 45, 2);
    Gyroscope->SetRunning(false);
    Input::FeedKeyDown(Key::Up);
    Advance(0.5);
    Input::FeedKeyUp(Key::Up);
    EXPECT_FLOAT_EQ(Gyroscope->Pitch(), 0) << "a gyroscope that is off does not turn";
}

} // namespace
} // namespace Brindle
