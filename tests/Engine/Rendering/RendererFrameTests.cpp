#include "Engine/Core/Global.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"
#include "Support/RecordingBackend.h"

namespace Brindle {
namespace {

/// On a screen of 200 x 100: a sky behind all, and a box, at first a square of 10 x 10 pixels, that the test moves.
class RendererFrameTest : public EngineTest {
protected:
    RendererFrameTest() {
        Global<Screen>().Resize(200, 100);
        Global<Renderer>().SetBackendFactory([this] { return std::make_unique<RecordingBackend>(Frames); });
        Global<Renderer>().OnDrawOverlay.Add(this, [this](DrawList& list) {
            list.AddImage(_sky, Mat4(1), Rect{{0, 0}, {200, 100}});
            list.AddImage({}, Mat4(1), Rect::FromSize(SquareAt, SquareSize));
        });
    }

    /// Presented frames since the last call.
    size_t DrawFrames(int count) {
        const size_t before = Frames.size();
        for (int frame = 0; frame < count; ++frame) {
            Global<Renderer>().DrawFrame();
        }
        return Frames.size() - before;
    }

    Vec2 SquareAt{20, 20};
    Vec2 SquareSize{10, 10};
    std::vector<RecordingBackend::Frame> Frames;

private:
    Sprite _sky = PlainSprite(2, 2, Color::FromRgb(0x2040A0));
};

TEST_F(RendererFrameTest, AnUnchangedScreenIsShownOnceAndAMoveRedrawsOnlyWhereItWas) {
    Renderer& renderer = Global<Renderer>();
    ASSERT_EQ(DrawFrames(5), 1u);
    EXPECT_EQ(Frames.back().Repairs, std::vector<PixelRect>({{0, 0, 200, 100}}));
    EXPECT_EQ(renderer.LastFrameOutcome(), Renderer::FrameOutcome::Kept);

    SquareAt = {100, 50};
    ASSERT_EQ(DrawFrames(1), 1u);
    EXPECT_EQ(renderer.LastFrameOutcome(), Renderer::FrameOutcome::Repaired);
    ASSERT_EQ(Frames.back().Repairs.size(), 1u);
    const PixelRect area = Frames.back().Repairs[0];
    EXPECT_LE(area.X, 20);
    EXPECT_GE(area.X + area.Width, 110);
    EXPECT_LT(area.Width * area.Height, 200 * 100 / 2);
    EXPECT_EQ(DrawFrames(3), 0u);

    renderer.RedrawNextFrame();
    ASSERT_EQ(DrawFrames(1), 1u);
    EXPECT_EQ(renderer.LastFrameOutcome(), Renderer::FrameOutcome::Drawn);
}

TEST_F(RendererFrameTest, TheChildsInputShowsEvenASlightMoveAtOnce) {
    DrawFrames(1);
    SquareAt.x += 0.3f;
    EXPECT_EQ(DrawFrames(1), 0u) << "a slow drift waits";
    SquareAt.x += 0.1f;
    Global<Renderer>().NoteInput();
    EXPECT_EQ(DrawFrames(1), 1u);
    SquareAt.x += 0.1f;
    EXPECT_EQ(DrawFrames(1), 1u) << "for a while after the input";
}

TEST_F(RendererFrameTest, MotionNobodyCausedShowsAtALowerRateTheSlowerItIs) {
    // Back and forth on the screen, `step` pixels a frame.
    float step = 0;
    const auto moveAndDraw = [&](int frames) {
        size_t shown = 0;
        for (int frame = 0; frame < frames; ++frame) {
            step = SquareAt.x + step > 195 - SquareSize.x || SquareAt.x + step < 5 ? -step : step;
            SquareAt.x += step;
            shown += DrawFrames(1);
        }
        return shown;
    };
    struct Case {
        const char* Motion;
        float Step;
        Vec2 Size;
        /// Of 90 frames after the input, the 210 after them, and 30 once it is idle.
        std::array<size_t, 3> Shown;
    };
    const Case cases[] = {
        {"slow, small", 1.5f, {10, 10}, {90, 105, 10}},
        {"slow, large", 1.5f, {150, 90}, {90, 105, 10}},
        {"fast, small", 6, {10, 10}, {90, 210, 30}},
        {"fast, large", 6, {150, 90}, {90, 210, 30}},
    };
    for (const Case& motion : cases) {
        SquareSize = motion.Size;
        SquareAt = {5, 5};
        step = motion.Step;
        DrawFrames(1);
        Global<Renderer>().NoteInput();
        EXPECT_EQ(moveAndDraw(90), motion.Shown[0]) << motion.Motion;
        EXPECT_EQ(moveAndDraw(210), motion.Shown[1]) << motion.Motion;
        EXPECT_EQ(moveAndDraw(30), motion.Shown[2]) << motion.Motion;
        Global<Renderer>().NoteInput();
        EXPECT_EQ(moveAndDraw(20), 20u) << motion.Motion << ", after the input";
    }
}

TEST_F(RendererFrameTest, SlowMotionKeepsItsLowerRateWhileFastMotionBesideItIsDrawn) {
    // A second square, below the first, that crosses the screen fast, as a twinkle pops up beside a floating island.
    float fastX = 5;
    Global<Renderer>().OnDrawOverlay.Add(
        this, [&](DrawList& list) { list.AddImage({}, Mat4(1), Rect::FromSize({fastX, 70}, {10, 10})); });
    DrawFrames(1);
    Global<Renderer>().NoteInput();
    // The same stretches as above: 90 frames after the input, the 210 after them, and 30 once it is idle.
    std::array<size_t, 3> slowShown{};
    std::array<size_t, 3> shown{};
    for (int frame = 0; frame < 330; ++frame) {
        fastX = 5 + 6 * static_cast<float>(frame % 30);
        SquareAt.x = 20 + 1.5f * static_cast<float>(std::abs(frame % 120 - 60));
        const size_t stretch = frame < 90 ? 0 : (frame < 300 ? 1 : 2);
        if (DrawFrames(1) == 0) {
            continue;
        }
        shown[stretch]++;
        const auto reachesSlow = [](const PixelRect& area) { return area.Y < 31 && area.Y + area.Height > 19; };
        slowShown[stretch] += std::ranges::any_of(Frames.back().Repairs, reachesSlow) ? 1 : 0;
    }
    EXPECT_EQ(shown, (std::array<size_t, 3>{90, 210, 30}));
    // Every other frame and then every third, as alone, but at its three turns in the middle stretch, where it comes
    // back to where it was shown.
    EXPECT_EQ(slowShown, (std::array<size_t, 3>{90, 102, 10}));
}

TEST_F(RendererFrameTest, WhatStoodStillIsDrawnOnceIntoTheBackdrop) {
    DrawFrames(1);
    size_t backdropCalls = 0;
    for (int frame = 0; frame < 40; ++frame) {
        SquareAt.x += 2;
        ASSERT_EQ(DrawFrames(1), 1u) << frame;
        backdropCalls += Frames.back().BackdropCalls;
    }
    EXPECT_EQ(backdropCalls, 1u) << "the sky, once";
    // Then each repair copies the sky from the backdrop and draws only the square.
    ASSERT_EQ(Frames.back().RepairsFromBackdrop, std::vector<bool>({true}));
    EXPECT_EQ(Frames.back().Calls, 1u);
}

} // namespace
} // namespace Brindle
