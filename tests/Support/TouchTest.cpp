/*
 * Plays gestures by feeding events to the input and stepping the engine after them. Taps and drags
 * are made of a press, moves and a release, and the finger's current position links one part to
 * the next.
 */
#include "Support/TouchTest.h"

#include "Engine/Ui/UiInspection.h"

namespace Brindle {

void TouchTest::Press(Vec2 point) {
    Input::FeedPointerDown(point);
    Step();
}

void TouchTest::MoveTo(Vec2 point, int frames) {
    const Vec2 from = Input::CurrentFinger().Position;
    for (int frame = 1; frame <= frames; ++frame) {
        // The last factor is 1, so the move ends exactly on the point: with 4 frames it passes
        // 0.25, 0.5 and 0.75 first.
        Input::FeedPointerMove(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void TouchTest::Release() {
    Input::FeedPointerUp(Input::CurrentFinger().Position);
    Step();
}

void TouchTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void TouchTest::Tap(std::string_view tappable) {
    const std::optional<Tappable> found = FindTappable(tappable);
    // A failure returns from this function before the empty result is read, but the calling test
    // runs on.
    ASSERT_TRUE(found) << "Nothing to tap is called " << tappable;
    Tap(found->Point);
}

void TouchTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void TouchTest::PressKey(Key key) {
    Input::FeedKeyDown(key);
    // Both events come before the one step, so a single frame gets the whole key press.
    Input::FeedKeyUp(key);
    Step();
}

void TouchTest::Type(std::string_view text) {
    Input::FeedText(text);
    Step();
}

bool TouchTest::IsShown(std::string_view text) {
    return std::ranges::any_of(ListVisibleTexts(), [&](const VisibleText& shown) { return shown.Text == text; });
}

} // namespace Brindle
