/*
 * Checks how a newly built draw list is compared with what was last shown, to find out whether
 * nothing, some areas or the whole target must be drawn again. Keep stores a list as shown in
 * full, Compare measures another against it and reports a FrameChange, and KeepAreas then takes
 * over what the reported areas drew. KeepAreas therefore has to follow a Compare of the same list.
 * A Compare with neither after it leaves the shown state as it was, so later changes are still
 * measured from there.
 */
#include "Engine/Rendering/PresentedFrame.h"
#include "Support/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brindle {
namespace {

const Color Ground = Color::Black();

/// Squares of 10 x 10 pixels on a target of 200 x 100, by their bottom left corners and colours.
struct Square {
    Vec2 At;
    Color Tint = Color::White();
    Sprite Picture;
};

class PresentedFrameTest : public ::testing::Test {
protected:
    // Refills and returns the same list each time, so a result is good until the next call.
    const DrawList& List(std::initializer_list<Square> squares) {
        _list.Reset({200, 100});
        for (const Square& square : squares) {
            _list.AddImage(square.Picture, Mat4(1), Rect::FromSize(square.At, {10, 10}), square.Tint);
        }
        return _list;
    }

    // Passes no uploads. With showsSlight, changes too small to be drawn at once are reported as
    // well.
    FrameChange Compare(std::initializer_list<Square> squares, bool showsSlight = false) {
        return Frame.Compare(List(squares), Ground, {}, showsSlight);
    }

    // Kept at upload count 0, which the empty uploads in Compare match, so that the squares alone
    // make the difference.
    void Keep(std::initializer_list<Square> squares) { Frame.Keep(List(squares), Ground, 0); }

    PresentedFrame Frame;

private:
    DrawList _list;
};

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
           inner.Y + inner.Height <= outer.Y + outer.Height;
}

TEST_F(PresentedFrameTest, OnlyWhatChangedIsDrawnAgain) {
    EXPECT_EQ(Compare({{{20, 20}}}).What, FrameChange::Kind::Whole) << "nothing is kept yet";
    Keep({{{20, 20}}, {{120, 20}}});
    EXPECT_EQ(Compare({{{20, 20}}, {{120, 20}}}).What, FrameChange::Kind::None);

    const FrameChange moved = Compare({{{20, 20}}, {{125, 40}}});
    ASSERT_EQ(moved.What, FrameChange::Kind::Areas);
    ASSERT_EQ(moved.Areas.size(), 1u);
    // Where it was and where it is, and nothing of the square that stood still.
    EXPECT_TRUE(Contains(moved.Areas[0], {120, 20, 10, 10}));
    EXPECT_TRUE(Contains(moved.Areas[0], {125, 40, 10, 10}));
    // The tight box spans 120 to 135 by 20 to 50, 15 x 30 = 450 pixels, so the limit of 1200
    // leaves room for a margin.
    EXPECT_LT(moved.Areas[0].Width * moved.Areas[0].Height, 30 * 40);
    EXPECT_GE(moved.Areas[0].X, 30);

    // The moved list was compared but not kept, so the first one still equals what is shown.
    EXPECT_EQ(Compare({{{20, 20}}, {{120, 20}}}, true).What, FrameChange::Kind::None);
    EXPECT_EQ(Frame.Compare(List({{{20, 20}}, {{120, 20}}}), Color::White(), {}, false).What, FrameChange::Kind::Whole)
        << "another ground";
    // Nothing tells here which picture was uploaded, so the whole target has to be drawn.
    EXPECT_EQ(Frame.Compare(List({{{20, 20}}, {{120, 20}}}), Ground, {.Count = 1}, false).What,
              FrameChange::Kind::Whole)
        << "a texture was uploaded";
    EXPECT_EQ(Compare({{{20, 20}}, {{120, 20}, Color::White(), PlainSprite(2, 2, Color::White())}}).What,
              FrameChange::Kind::Whole)
        << "a batch of another picture";
}

TEST_F(PresentedFrameTest, AnUploadRedrawsOnlyWhatDrawsFromThatPicture) {
    // The two look the same but have separate sources, and the source is what an upload is matched
    // by.
    const Sprite sky = PlainSprite(2, 2, Color::White());
    const Sprite word = PlainSprite(2, 2, Color::White());
    const auto squares = [&] { return List({{{20, 20}, Color::White(), sky}, {{120, 20}, Color::White(), word}}); };
    Frame.Keep(squares(), Ground, 5);
    const auto uploadOf = [&](const Sprite& uploaded) {
        // The list is kept at count 5, so an upload numbered 6 is news and one numbered 3 is
        // already shown.
        return Uploads{.Count = 6, .LatestOf = [&](const PictureSource& source) -> uint64_t {
                           return &source == uploaded.Source().get() ? 6 : 3;
                       }};
    };

    const FrameChange change = Frame.Compare(squares(), Ground, uploadOf(word), false);
    ASSERT_EQ(change.What, FrameChange::Kind::Areas);
    ASSERT_EQ(change.Areas.size(), 1u);
    EXPECT_TRUE(Contains(change.Areas[0], {120, 20, 10, 10}));
    EXPECT_GE(change.Areas[0].X, 30) << "nothing of the picture that was not uploaded";
    EXPECT_TRUE(change.IsSudden);
    EXPECT_EQ(Frame.StillBatches(1), 1u) << "what stood still before the uploaded picture still does";
    // KeepAreas is given no upload count and relies on the Compare before it; afterwards upload 6
    // counts as shown.
    Frame.KeepAreas(squares());
    EXPECT_EQ(Frame.Compare(squares(), Ground, uploadOf(word), false).What, FrameChange::Kind::None)
        << "once drawn, the upload is shown";

    // The count rises to 6, but both pictures in the list still report 3.
    const Sprite elsewhere = PlainSprite(2, 2, Color::White());
    Frame.Keep(squares(), Ground, 5);
    EXPECT_EQ(Frame.Compare(squares(), Ground, uploadOf(elsewhere), false).What, FrameChange::Kind::None);
}

TEST_F(PresentedFrameTest, ALargeSlantedPictureIsRepairedInBandsThatHoldAllItsPixels) {
    // A parallelogram leaning right, as half a road seen in depth leaves most of its box to what lies beside it.
    Mat4 lean(1);
    // Column 1, row 0: x grows by 1.2 for each unit of y, so the top edge lies 120 pixels to the
    // right of the bottom one.
    lean[1][0] = 1.2f;
    const auto slanted = [&](float x) {
        DrawList list;
        list.Reset({200, 100});
        list.AddImage({}, lean, Rect::FromSize({x, 0}, {40, 100}));
        return list;
    };
    Frame.Keep(slanted(10), Ground, 0);
    const FrameChange change = Frame.Compare(slanted(12), Ground, {}, false);
    ASSERT_EQ(change.What, FrameChange::Kind::Areas);
    int64_t covered = 0;
    for (const PixelRect& area : change.Areas) {
        covered += int64_t{area.Width} * area.Height;
    }
    // Its box is 162 x 100; what it covers, before and after, about 42 x 100.
    EXPECT_LT(covered, 162 * 100 / 2);
    // Walks each row from the left edge of the old position to the right edge of the new one,
    // which starts at 12 + 40 = 52, and wants an area for each point.
    for (float y = 0.5f; y < 100; y += 1) {
        for (float x = 10 + 1.2f * y; x < 52 + 1.2f * y; x += 1) {
            const auto holds = [&](const PixelRect& area) {
                return x >= static_cast<float>(area.X) && x < static_cast<float>(area.X + area.Width) &&
                       y >= static_cast<float>(area.Y) && y < static_cast<float>(area.Y + area.Height);
            };
            ASSERT_TRUE(std::ranges::any_of(change.Areas, holds)) << x << ", " << y;
        }
    }
}

TEST_F(PresentedFrameTest, ALargeTriangleReachingFarBeyondTheTargetIsBandedOnlyOverItsRows) {
    // As a corner just in front of the eye projects: the bands must not walk the rows out there.
    const auto reaching = [](float x) {
        DrawList list;
        list.Reset({200, 100});
        // Scaled by 1e9, the heights of -0.5 and 0.5 land 5e8 pixels below and above the bottom
        // edge of the target, while the width stays 60.
        list.AddImage({}, glm::scale(Mat4(1), Vec3(1, 1e9f, 1)), Rect::FromSize({x, -0.5f}, {60, 1}));
        return list;
    };
    Frame.Keep(reaching(10), Ground, 0);
    const FrameChange change = Frame.Compare(reaching(14), Ground, {}, false);
    ASSERT_EQ(change.What, FrameChange::Kind::Areas);
    for (const PixelRect& area : change.Areas) {
        EXPECT_GE(area.Y, 0);
        EXPECT_LE(area.Y + area.Height, 100);
    }
}

TEST_F(PresentedFrameTest, ASlightChangeWaitsUntilItAddsUpOrTheChildActs) {
    struct Case {
        const char* Name;
        Square Changed;
        bool IsSlight;
    };
    const Square kept{{20, 20}, Color::FromRgb(0x808080)};
    for (const auto& [name, changed, isSlight] : {
             // The pairs close in on the limits from both sides: between 0.6 and 1.2 pixels, and
             // between four and five tint steps, 0x84 and 0x85 against 0x80.
             Case{"a move of 0.6 pixels", {{20.6f, 20}, kept.Tint}, true},
             Case{"a move of 1.2 pixels", {{20, 21.2f}, kept.Tint}, false},
             Case{"a tint of four steps", {kept.At, Color::FromRgb(0x848484)}, true},
             Case{"a tint of five steps", {kept.At, Color::FromRgb(0x858585)}, false},
         }) {
        Keep({kept});
        EXPECT_EQ(Compare({changed}).What, isSlight ? FrameChange::Kind::None : FrameChange::Kind::Areas) << name;
        EXPECT_EQ(Compare({changed}, true).What, FrameChange::Kind::Areas) << name << ", after input";
    }

    // Not kept, the slight moves are measured from what is shown.
    Keep({kept});
    EXPECT_EQ(Compare({{{20.6f, 20}, kept.Tint}}).What, FrameChange::Kind::None);
    // Another 0.6 pixels past the previous position, but 1.2 from the kept 20, so it no longer
    // waits.
    EXPECT_EQ(Compare({{{21.2f, 20}, kept.Tint}}).What, FrameChange::Kind::Areas);
}

TEST_F(PresentedFrameTest, ARepairKeepsWhatItLeftOutAsItWasShown) {
    Keep({{{20, 20}}, {{120, 20}}});
    // The right square jumps, the left one drifts a little: only the jump is drawn.
    const FrameChange jump = Compare({{{20.6f, 20}}, {{120, 40}}});
    ASSERT_EQ(jump.What, FrameChange::Kind::Areas);
    ASSERT_EQ(jump.Areas.size(), 1u);
    EXPECT_GE(jump.Areas[0].X, 100);
    Frame.KeepAreas(List({{{20.6f, 20}}, {{120, 40}}}));

    // What is kept is what the areas show: the left square where it was, the right one where it is.
    const std::span<const Vertex> shown = Frame.Vertices();
    // What KeepAreas stores has six vertices for each square, so the right one starts at 6.
    ASSERT_EQ(shown.size(), 12u);
    // Positions run from -1 to 1, so (x + 1) * 100 gives pixels across the width of 200 and (y +
    // 1) * 50 across the height of 100. The drift to 20.6 was not drawn, so 20 has to stay.
    EXPECT_FLOAT_EQ((shown[0].Position.x + 1) * 100, 20);
    EXPECT_FLOAT_EQ((shown[6].Position.y + 1) * 50, 40);
    EXPECT_EQ(Frame.Indices().size(), shown.size());

    EXPECT_EQ(Compare({{{20.6f, 20}}, {{120, 40}}}).What, FrameChange::Kind::None);
    // Had 20.6 been kept, this would be a move of 0.6 and wait; from 20 it is 1.2.
    const FrameChange drift = Compare({{{21.2f, 20}}, {{120, 40}}});
    ASSERT_EQ(drift.What, FrameChange::Kind::Areas);
    EXPECT_LT(drift.Areas[0].X + drift.Areas[0].Width, 100);
}

TEST_F(PresentedFrameTest, WhatTouchesADrawnTriangleIsDrawnWithItSoThatNoSliverOpensBetween) {
    // Two tiles of a road, the far one above the near: scrolled, the near row moves more than a pixel and the rows
    // beyond it less, as in depth.
    const auto road = [](float scrolled) {
        std::vector<MeshVertex> corners;
        // The shares move the rows at 20, 40 and 60 by 1.2, 0.6 and 0.3 pixels, so just the first
        // of them goes beyond a slight move.
        for (const auto& [y, share] : {std::pair(20.0f, 1.0f), std::pair(40.0f, 0.5f), std::pair(60.0f, 0.25f)}) {
            for (const float x : {50.0f, 150.0f}) {
                corners.push_back({.Position = {x + scrolled * share, y, 0}});
            }
        }
        // The tiles share corners 2 and 3, the row at 40, so the far one touches the near one
        // along that edge.
        const std::vector<uint16_t> indices{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
        DrawList list;
        list.Reset({200, 100});
        list.AddMesh({}, Mat4(1), corners, indices);
        return list;
    };
    Frame.Keep(road(0), Ground, 0);
    const DrawList scrolled = road(1.2f);
    ASSERT_EQ(Frame.Compare(scrolled, Ground, {}, false).What, FrameChange::Kind::Areas);
    Frame.KeepAreas(scrolled);
    // Had the far tile stayed where it was shown, its near edge would lie 0.6 pixels from the near tile's far edge.
    const std::span<const Vertex> shown = Frame.Vertices();
    // The kept corners are written out one for each index, 12 for the 6 vertices of the list, so
    // the loop finds their counterparts through the indices.
    ASSERT_EQ(shown.size(), scrolled.Indices().size());
    for (size_t corner = 0; corner < shown.size(); ++corner) {
        EXPECT_FLOAT_EQ(shown[corner].Position.x, scrolled.Vertices()[scrolled.Indices()[corner]].Position.x) << corner;
    }

    // Apart from what is drawn, a slight change still waits.
    Frame.Keep(List({{{20, 20}}, {{120, 20}}}), Ground, 0);
    ASSERT_EQ(Compare({{{20.6f, 20}}, {{120, 40}}}).What, FrameChange::Kind::Areas);
    // Set because of the left square, whose 0.6 pixels stay undrawn beside the jump of the other.
    EXPECT_TRUE(Compare({{{20.6f, 20}}, {{120, 40}}}).LeavesOutSlight);
}

TEST_F(PresentedFrameTest, AreasThatOverlapAreDrawnAsOneAndMostOfTheTargetAsTheWhole) {
    struct Case {
        const char* Name;
        std::initializer_list<Square> Kept;
        std::initializer_list<Square> Changed;
        FrameChange::Kind What;
    };
    for (const auto& [name, kept, changed, what] : {
             // An area joins the old place and the new: 60 x 100 is 30 percent of the target, 200
             // x 100 is the whole, and the two apart take 95 x 100 + 100 x 100, over 97 percent.
             Case{"a jump over a third", {{{0, 0}}}, {{{50, 90}}}, FrameChange::Kind::Areas},
             Case{"a jump from corner to corner", {{{0, 0}}}, {{{190, 90}}}, FrameChange::Kind::Whole},
             Case{"two jumps that cover most of it apart",
                  {{{0, 0}}, {{100, 0}}},
                  {{{85, 90}}, {{190, 90}}},
                  FrameChange::Kind::Whole},
         }) {
        Keep(kept);
        EXPECT_EQ(Compare(changed, true).What, what) << name;
    }

    // Each drawn in full, they would draw four fifths of the target; as one, under half.
    Keep({{{0, 0}}, {{10, 0}}});
    // The squares sweep columns 0 to 80 and 10 to 90 over the full height, 8000 pixels each;
    // joined they take 90 x 100 = 9000 of 20000.
    const FrameChange overlapping = Compare({{{70, 90}}, {{80, 90}}}, true);
    ASSERT_EQ(overlapping.What, FrameChange::Kind::Areas);
    ASSERT_EQ(overlapping.Areas.size(), 1u);
    EXPECT_TRUE(Contains(overlapping.Areas[0], {0, 0, 90, 100}));
    EXPECT_LE(overlapping.Areas[0].Width, 95);
}

TEST_F(PresentedFrameTest, AChangeTellsHowFarItMovedAndHowMuchItsTintStepped) {
    struct Case {
        const char* Name;
        std::initializer_list<Square> Changed;
        float Move;
        int TintStep;
        // A square that is gone has no counterpart to measure against, so its move and tint step
        // stay 0 and this is set instead.
        bool IsSudden;
    };
    const Square left{{20, 20}, Color::FromRgb(0x808080)};
    const Square right{{120, 20}, Color::FromRgb(0x808080)};
    for (const auto& [name, changed, move, tintStep, isSudden] : {
             Case{"a move of 3 pixels", {{{23, 20}, left.Tint}, right}, 3, 0, false},
             Case{"a tint of 16 steps", {left, {right.At, Color::FromRgb(0x909090)}}, 0, 16, false},
             Case{"the largest of two, a slight one left out",
                  {{{20.5f, 20}, left.Tint}, {{120, 26}, right.Tint}},
                  6,
                  0,
                  false},
             Case{"a square gone", {left}, 0, 0, true},
         }) {
        Keep({left, right});
        // Slight changes are not asked for, so in the third case the 0.5 pixels on the left add
        // nothing to the 6 on the right.
        const FrameChange change = Compare(changed);
        ASSERT_EQ(change.What, FrameChange::Kind::Areas) << name;
        EXPECT_NEAR(change.LargestMove, move, 1e-3f) << name;
        EXPECT_EQ(change.LargestTintStep, tintStep) << name;
        EXPECT_EQ(change.IsSudden, isSudden) << name;
    }
}

TEST_F(PresentedFrameTest, WhatIsScaledToNothingChangesNoPixel) {
    const auto flat = [](float height) {
        DrawList list;
        list.Reset({200, 100});
        // The zero width leaves no pixel at any height. The corners still move, from 20 and 30 to
        // 60 and 90, and slight changes are asked for below, so None has to come from the
        // emptiness.
        list.AddImage({}, glm::scale(Mat4(1), Vec3(0, height, 1)), Rect::FromSize({20, 20}, {10, 10}));
        return list;
    };
    Frame.Keep(flat(1), Ground, 0);
    EXPECT_EQ(Frame.Compare(flat(3), Ground, {}, true).What, FrameChange::Kind::None);
}

TEST_F(PresentedFrameTest, WhatComesOrGoesIsDrawnWhereItWasAndIs) {
    Keep({{{20, 20}}, {{120, 20}}});
    // Both squares share a picture and so a batch. With one of them gone the batch no longer
    // matches, so the square that stood still is drawn again too.
    const FrameChange gone = Compare({{{20, 20}}});
    ASSERT_EQ(gone.What, FrameChange::Kind::Areas);
    const auto isHeld = [&](const PixelRect& box) {
        return std::ranges::any_of(gone.Areas, [&](const PixelRect& area) { return Contains(area, box); });
    };
    EXPECT_TRUE(isHeld({20, 20, 10, 10}));
    EXPECT_TRUE(isHeld({120, 20, 10, 10}));
    EXPECT_FALSE(isHeld({70, 22, 2, 2})) << "each of the batch's pictures is boxed on its own";
    Frame.KeepAreas(List({{{20, 20}}}));
    EXPECT_EQ(Compare({{{20, 20}}}).What, FrameChange::Kind::None);
}

TEST_F(PresentedFrameTest, BatchesThatStoodStillCanBeKeptApart) {
    const Sprite sky = PlainSprite(2, 2, Color::White());
    // The sky has a picture of its own and comes first, which makes it a separate batch at the
    // front of the list.
    Keep({{{0, 0}, Color::White(), sky}, {{10, 20}}});
    for (const float x : {15.0f, 20.0f, 25.0f}) {
        ASSERT_EQ(Compare({{{0, 0}, Color::White(), sky}, {{x, 20}}}).What, FrameChange::Kind::Areas);
        Frame.KeepAreas(List({{{0, 0}, Color::White(), sky}, {{x, 20}}}));
    }
    // The argument is how many of the latest comparisons to look back on: the sky stood still in
    // three, and there was no fourth.
    EXPECT_EQ(Frame.StillBatches(3), 1u) << "the sky";
    EXPECT_EQ(Frame.StillBatches(4), 0u);

    // The sky turns slightly: it has moved, even though the change waits.
    Compare({{{0.2f, 0}, Color::White(), sky}, {{25, 20}}});
    // Compare itself notes the movement, so its result is not needed and no KeepAreas has to
    // follow.
    EXPECT_EQ(Frame.StillBatches(1), 0u);
}

} // namespace
} // namespace Brindle
