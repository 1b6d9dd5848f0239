/*
 * Checks where rectangles end up and what is drawn there. LayoutTest compares screen bounds with
 * edges worked out by hand, for places, safe areas, rows, columns, grids and fitters, while
 * CanvasDrawingTest renders flat colours and reads pixels back to check drawing order and masks.
 * Row changes take effect on the next Step and fitters in RebuildLayout, so the tests call one of
 * these before they measure.
 */
#include "Engine/Ui/Masks.h"
#include "Engine/Ui/UiKit.h"
#include "Support/RenderingTest.h"

namespace Brindle {
namespace {

// The four differences are judged together as one distance, so their combined error must stay
// below a tenth of a pixel. The listener prints the edges in the same order as the parameters.
MATCHER_P4(HasEdges, left, bottom, right, top, "") {
    *result_listener << arg.Min.x << ", " << arg.Min.y << ", " << arg.Max.x << ", " << arg.Max.y;
    return glm::distance(Vec4(arg.Min, arg.Max), Vec4(left, bottom, right, top)) < 0.1f;
}

/// On the reference screen, where canvas pixels are screen pixels.
class LayoutTest : public EngineTest {
protected:
    // World and Root are initialised before this body runs, so the canvas already exists and has
    // to follow the resize.
    LayoutTest() { Global<Screen>().Resize(2732, 1536); }

    Scene& World = LoadScene();
    Canvas& Root = Ui::AddCanvas(World.Root(), "Canvas");
};

TEST_F(LayoutTest, PlacesMeasureInwardFromTheEdgesWhateverThePivot) {
    // The parent covers 0 to 1000 by 0 to 800. TopRight({40, 30}, {100, 50}) thus has its right
    // edge at 1000 - 40 = 960 and its top at 800 - 30 = 770. Fill takes its insets as left, top,
    // right and bottom, so {1, 2, 3, 4} ends at 1000 - 3 = 997 and 800 - 2 = 798.
    UiRect& parent = Ui::AddBox(Root, "Parent", Place::BottomLeft({}, {1000, 800}).WithPivot({1, 0.2f}));
    for (const auto& [place, edges] : {std::pair{Place::TopRight({40, 30}, {100, 50}), Vec4(860, 720, 960, 770)},
                                       {Place::Bottom({-200, 50}, {100, 50}), Vec4(250, 50, 350, 100)},
                                       {Place::Fill({1, 2, 3, 4}), Vec4(1, 4, 997, 798)},
                                       {Place::TopBand(100, {10, 20}), Vec4(10, 680, 990, 780)},
                                       {Place::RightBand(100, 10), Vec4(890, 10, 990, 790)}}) {
        // The pivot may change the point a box turns and scales about, but not where its place
        // puts it.
        for (const Place& variant : {place, place.WithPivot({0, 1})}) {
            EXPECT_THAT(Ui::AddBox(parent, "Child", variant).ScreenBounds(),
                        HasEdges(edges.x, edges.y, edges.z, edges.w));
        }
    }
}

TEST_F(LayoutTest, RectanglesFollowTheScreenTheSafeAreaAndANewParent) {
    UiRect& corner = Ui::AddBox(Ui::AddSafeArea(Root), "Corner", Place::TopRight({}, {200, 200}));
    Global<Screen>().Resize(1366, 1024);
    Global<Screen>().SetSafeArea(Rect{{0, 0}, {1300, 1024}});
    // Moving the scene's root must not shift the canvas, which is laid out on the screen.
    World.Root().SetLocalPosition(Vec2(5, 5));
    // The scale is the smaller ratio to the reference screen, 1366 / 2732 = 0.5 and not 1024 /
    // 1536, so 200 units become 100 pixels, measured from the safe area's right edge at 1300.
    EXPECT_THAT(corner.ScreenBounds(), HasEdges(1200, 924, 1300, 1024));

    // A new parent keeps the place and not the position on screen: the box moves to the corner of
    // the full canvas, at 1366.
    corner.Object().SetParent(Root.Object());
    EXPECT_THAT(corner.ScreenBounds(), HasEdges(1266, 924, 1366, 1024));
    corner.MoveToScreenPoint({50, 50});
    EXPECT_THAT(corner.ScreenBounds(), HasEdges(0, 0, 100, 100));
}

TEST_F(LayoutTest, ARowFollowsItsChildrensOrderSizeAndActivity) {
    auto& row = Ui::AddRow(Root, "Row", Place::BottomLeft({}, {500, 100}), 20);
    UiRect& first = Ui::AddBox(row, "First", Place::Sized({100, 100}));
    UiRect& second = Ui::AddBox(row, "Second", Place::Sized({100, 100}));
    Step();
    // Two boxes and the gap take 100 + 20 + 100 = 220 of 500, which leaves 140 on either side.
    EXPECT_THAT(first.ScreenBounds(), HasEdges(140, 0, 240, 100));
    first.Object().SetAsLastSibling();
    Step();
    EXPECT_THAT(first.ScreenBounds(), HasEdges(260, 0, 360, 100));
    // An inactive child takes up neither width nor gap. The 300 by 50 box is then centred alone,
    // (500 - 300) / 2 = 100 from the left and 25 from the bottom.
    second.Object().SetActive(false);
    first.SetSize({300, 50});
    Step();
    EXPECT_THAT(first.ScreenBounds(), HasEdges(100, 25, 400, 75));
}

TEST_F(LayoutTest, NestedFittersSettleInOneRebuildEvenWhileInactive) {
    auto& column = Ui::AddColumn(Root, "Column", Place::Center({420, 0}), 10);
    column.Object().SetActive(false);
    column.Padding = 10;
    column.StretchesAcross = true;
    auto& fitter = column.Object().AddComponent<ContentSizeFitter>(FitAxes::Height);
    Label& label = Ui::AddLabel(column, "Text", {}, "A sentence that needs several lines");
    label.Object().AddComponent<ContentSizeFitter>(FitAxes::Height);
    auto& grid = Ui::AddGrid(column, "Grid", {}, {120, 100}, {20, 20});
    grid.Object().AddComponent<ContentSizeFitter>(FitAxes::Height);
    for (int index = 0; index < 4; ++index) {
        Ui::AddBox(grid, "Cell");
    }

    // The heights depend on each other: the column's width sets the label's line breaks, these set
    // the label's height, and that sets the column's. One call has to work through this chain in
    // order.
    RebuildLayout(column.Object());
    EXPECT_GT(label.Layout().LineCount(), 2);
    EXPECT_EQ(label.Layout().FontSize(), Ui::BodyText);
    // The padding leaves 420 - 20 = 400 units, which fit three cells (3 * 120 + 2 * 20), so four
    // cells need two rows of 100 and a gap of 20.
    EXPECT_EQ(grid.Box().Size(), Vec2(400, 220));
    // The 250 are 20 of padding, 10 of spacing and the grid's 220.
    EXPECT_EQ(column.Box().Size().y, label.Box().Size().y + 250);

    fitter.MaximumSize.y = 300;
    RebuildLayout(column.Object());
    EXPECT_EQ(column.Box().Size().y, 300);
}

TEST_F(LayoutTest, CharacterColoursOutlastAResizeButNotANewText) {
    Label& label = Ui::AddLabel(Root, "Text", Place::Center({900, 200}), "a <b>cat</b>");
    label.SetCharacterColor(2, Palette::Coral);
    label.Box().SetSize({800, 200});
    EXPECT_EQ(label.Layout().CharacterColor(2), Palette::Coral);
    // Setting the very same text still counts as a new one and brings back the label's own colour.
    label.SetText(label.Text());
    EXPECT_EQ(label.Layout().CharacterColor(2), Palette::Ink);
}

class CanvasDrawingTest : public RenderingTest {
protected:
    // The lowest byte of the colour is its alpha. It is shifted out, so each image is opaque.
    static Image& AddColor(Ui::ParentRef parent, uint32_t rgba, const Place& place = Place::Fill()) {
        return Ui::AddBox(parent, "Color", place).Object().AddComponent<Image>(Color::FromRgb(rgba >> 8));
    }
};

TEST_F(CanvasDrawingTest, DrawsByCanvasOrderThenSiblingOrder) {
    AddSquare(White);
    AddColor(Ui::AddCanvas(World.Root(), "Backdrop", -1, CanvasMode::Camera), Green);
    // The camera canvas of order -1 lies behind the square, and is seen only where the square
    // leaves it free.
    EXPECT_THAT(ScreenPixel(), IsPixel(White));
    EXPECT_THAT(ScreenPixel(5, 5), IsPixel(Green));

    Canvas& canvas = Ui::AddCanvas(World.Root(), "Overlay", 2);
    Image& red = AddColor(canvas, Red);
    AddColor(canvas, Blue);
    // Added last, but its order of 1 keeps it under the overlay's 2.
    AddColor(Ui::AddCanvas(World.Root(), "Lower", 1), Black);
    EXPECT_THAT(ScreenPixel(), IsPixel(Blue));
    red.Object().SetAsLastSibling();
    EXPECT_THAT(ScreenPixel(), IsPixel(Red));
    red.Object().AddComponent<CanvasGroup>().Alpha = 0.5f;
    EXPECT_THAT(ScreenPixel(), IsPixel(0x800080FFu));
    // A canvas of its own takes the red image out of its siblings' order. Its 0 is less than the
    // overlay's 2, so blue covers it again.
    red.Object().AddComponent<Canvas>(0);
    EXPECT_THAT(ScreenPixel(), IsPixel(Blue));
}

TEST_F(CanvasDrawingTest, MasksClipAndCutHoles) {
    Canvas& canvas = Ui::AddCanvas(World.Root(), "Canvas");
    AddColor(canvas, Green);
    UiRect& leftHalf = Ui::AddBox(canvas, "Clip", Place::Between({0, 0}, {0.5f, 1}));
    leftHalf.Object().AddComponent<ClipMask>();
    // The negative inset stretches the image 3000 units past each side, so that only the clip mask
    // limits it to the left half. The hole follows a box outside the masked branch, and green
    // shows through it.
    AddColor(leftHalf, Red, Place::Fill(-3000)).Object().AddComponent<HoleMask>().Holes[0].Area =
        Ui::AddBox(canvas, "Hole", Place::Between({0.1f, 0.1f}, {0.3f, 0.3f}));

    EXPECT_THAT(ScreenPixel(20, 80), IsPixel(Red));
    EXPECT_THAT(ScreenPixel(20, 20), IsPixel(Green));
    EXPECT_THAT(ScreenPixel(80, 80), IsPixel(Green));
}

} // namespace
} // namespace Brindle
