/*
 * Checks what a repair draws by letting DrawSubmitter submit to a RecordingBackend and then going
 * over the recorded frame pixel by pixel. Each test sizes the screen, fills a DrawList, calls
 * SubmitRepair and then Present, and reads the newest entry of the frame vector that it shares
 * with the backend. The first test looks at how the given areas are cut into pieces and how the
 * calls are clipped to them, the second at which pixels are copied from the backdrop.
 */
#include "Engine/Core/Global.h"
#include "Engine/Rendering/DrawSubmitter.h"
#include "Engine/Rendering/Screen.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"
#include "Support/RecordingBackend.h"

#include <algorithm>

namespace Brindle {
namespace {

constexpr int Width = 200;
constexpr int Height = 100;

bool Holds(const PixelRect& area, int x, int y) {
    return x >= area.X && x < area.X + area.Width && y >= area.Y && y < area.Y + area.Height;
}

// Areas are half-open, so those that merely touch do not overlap: {10, 10, 30, 20} ends at row 30,
// where {10, 30, 30, 20} begins.
bool Overlap(const PixelRect& one, const PixelRect& other) {
    return one.X < other.X + other.Width && other.X < one.X + one.Width && one.Y < other.Y + other.Height &&
           other.Y < one.Y + one.Height;
}

using DrawSubmitterTest = EngineTest;

/// Areas that overlap are drawn in one pass, as pieces that do not, so that nothing is blended twice: each pixel of
/// the areas lies in one piece, nothing else lies in any, and each call stays within one.
TEST_F(DrawSubmitterTest, RepairAreasAreDrawnAsPiecesThatHoldEachOfTheirPixelsOnce) {
    struct Case {
        const char* Shape;
        std::vector<PixelRect> Areas;
        // An upper limit, so a cut into fewer pieces passes too. Cutting at each top and bottom
        // edge gives 7 for the steps, whose edges at 0, 25, 30, 50, 55, 75, 80 and 100 bound seven
        // bands of one piece each.
        size_t MostPieces;
    };
    const Case cases[] = {
        {"one", {{10, 10, 30, 20}}, 1},
        {"one within another", {{10, 10, 80, 60}, {20, 20, 10, 10}}, 1},
        {"the same twice", {{10, 10, 30, 20}, {10, 10, 30, 20}}, 1},
        {"stacked and touching", {{10, 10, 30, 20}, {10, 30, 30, 20}}, 1},
        {"side by side, overlapping", {{10, 10, 30, 20}, {30, 10, 30, 20}}, 1},
        {"crossed", {{50, 0, 20, 100}, {0, 40, 200, 20}}, 3},
        {"steps, as bands round a slanted road",
         {{0, 0, 60, 30}, {20, 25, 60, 30}, {40, 50, 60, 30}, {60, 75, 60, 25}},
         7},
        {"apart, with one across both",
         {{0, 0, 40, 40}, {150, 0, 50, 40}, {20, 30, 160, 20}, {190, 90, 10, 10}, {0, 0, 1, 1}},
         7},
        {"with an empty one", {{10, 10, 30, 20}, {50, 50, 0, 10}, {60, 60, 10, 0}}, 1},
    };
    Global<Screen>().Resize(Width, Height);
    // Declared before the submitter, since the backend writes into it and has to be destroyed
    // first.
    std::vector<RecordingBackend::Frame> frames;
    DrawSubmitter submitter(std::make_unique<RecordingBackend>(frames));
    DrawList list;
    list.Reset({Width, Height});
    list.SetPixelView();
    list.AddImage({}, Mat4(1), Rect{{0, 0}, {Width, Height}}, Color::FromRgb(0x2040A0));
    // Over all of them, a call of its own.
    const Sprite stripe = PlainSprite(2, 2, Color::FromRgb(0xF0C020, 0.5f));
    for (int x = 0; x < Width; x += 10) {
        list.AddImage(stripe, Mat4(1), Rect::FromSize({static_cast<float>(x), 0}, {6, Height}));
    }

    for (const Case& test : cases) {
        submitter.SubmitRepair(list, Color::Black(), test.Areas, list.Vertices(), list.Indices(), {});
        submitter.Backend().Present();
        // Taken anew after each Present, which adds a frame: growing the vector may move the
        // earlier ones.
        const RecordingBackend::Frame& frame = frames.back();
        const std::vector<PixelRect>& pieces = frame.Repairs;
        EXPECT_LE(pieces.size(), test.MostPieces) << test.Shape;
        for (size_t one = 0; one < pieces.size(); ++one) {
            for (size_t other = one + 1; other < pieces.size(); ++other) {
                EXPECT_FALSE(Overlap(pieces[one], pieces[other])) << test.Shape << ": pieces " << one << ", " << other;
            }
        }
        // Counted instead of expected pixel by pixel, so that a wrong piece gives one failure and
        // not up to 20000.
        int wrong = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const auto holds = [&](const PixelRect& area) { return Holds(area, x, y); };
                wrong += std::ranges::any_of(test.Areas, holds) != std::ranges::any_of(pieces, holds) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << test.Shape;
        // The picture and the stripes over it are separate calls, so there must be more clips than
        // pieces. This also keeps the loop below from passing on an empty list.
        EXPECT_GT(frame.Clips.size(), pieces.size()) << test.Shape;
        for (const PixelRect& clip : frame.Clips) {
            EXPECT_TRUE(std::ranges::any_of(pieces, [&](const PixelRect& piece) {
                return clip.X >= piece.X && clip.Y >= piece.Y && clip.X + clip.Width <= piece.X + piece.Width &&
                       clip.Y + clip.Height <= piece.Y + piece.Height;
            })) << test.Shape;
        }
    }
}

/// An opaque picture, as a road, draws its own pixels whatever lies beneath, so the backdrop is copied only where it
/// may not reach; a translucent one shows the backdrop beneath it.
TEST_F(DrawSubmitterTest, TheBackdropIsCopiedWhereverNoOpaquePictureCoversIt) {
    Global<Screen>().Resize(Width, Height);
    std::vector<RecordingBackend::Frame> frames;
    DrawSubmitter submitter(std::make_unique<RecordingBackend>(frames));
    const Sprite sky = PlainSprite(2, 2, Color::FromRgb(0x2040A0));
    const Sprite road = PlainSprite(2, 2, Color::FromRgb(0x6040C0));
    const Rect covered{{40, 20}, {160, 80}};
    const std::vector<PixelRect> areas{{0, 0, 120, 100}, {100, 10, 100, 80}};
    for (const float alpha : {1.0f, 0.9f}) {
        DrawList list;
        list.Reset({Width, Height});
        list.SetPixelView();
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        list.AddImage(road, Mat4(1), covered, Color{1, 1, 1, alpha});
        // The sky is the first batch of the list; counting it as still lets it come from the
        // backdrop, with the road drawn over it.
        submitter.SubmitRepair(list, Color::Black(), areas, list.Vertices(), list.Indices(), {.Batches = 1});
        submitter.Backend().Present();
        const RecordingBackend::Frame& frame = frames.back();
        ASSERT_EQ(frame.RepairsFromBackdrop, std::vector<bool>({true}));
        int copied = 0;
        int missed = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const auto holds = [&](const PixelRect& area) { return Holds(area, x, y); };
                const bool isCopied = std::ranges::any_of(frame.Copied, holds);
                copied += isCopied ? 1 : 0;
                // A pixel counts as covered when its centre lies in the road, and then just while
                // the road is opaque.
                const bool isCovered = alpha == 1 && covered.Contains({x + 0.5f, y + 0.5f});
                missed += std::ranges::any_of(frame.Repairs, holds) && !isCovered && !isCopied ? 1 : 0;
                EXPECT_TRUE(!isCopied || std::ranges::any_of(frame.Repairs, holds)) << x << ", " << y;
            }
        }
        EXPECT_EQ(missed, 0) << alpha;
        if (alpha == 1) {
            // The areas hold 120 x 100 + 80 x 80 = 18400 pixels, so staying below 15000 means that
            // more than 3400 of them were spared under the road.
            EXPECT_LT(copied, Width * Height - 5000);
        } else {
            // Outside the areas lie the last 80 columns of the first 10 and the last 10 rows, 80 x
            // 20 = 1600 pixels.
            EXPECT_EQ(copied, Width * Height - 80 * 20) << "all of the areas";
        }
    }
}

} // namespace
} // namespace Brindle
