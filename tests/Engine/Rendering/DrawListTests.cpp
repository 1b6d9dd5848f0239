/*
 * Draws images, meshes, clips and masks through DrawList and checks the pixels, the batches and
 * the textures kept for them. Many tests fill a list inside Paint, which returns the finished
 * picture, and sample that with PixelAt. Pixel values read as RGBA with alpha in the lowest byte,
 * and colour is already multiplied by alpha. The decoding tests use a source that logs its
 * requests, which shows when and how finely a picture was loaded. Sample positions count from the
 * bottom left, whereas the rows of a Picture being filled count from the top.
 */
#include "Support/RenderingTest.h"

namespace Brindle {
namespace {

const Mat4 Identity(1);
const Rect Whole{{0, 0}, {100, 100}};

/// 30 x 30 pixels: green, with a red top left and a blue bottom right corner of 10 x 10.
Sprite CorneredSprite(SpriteBorder border = {}) {
    Picture picture(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Channel 0 is red, 1 green and 2 blue; the 255 below goes to that channel and to
            // alpha.
            const int channel = x < 10 && y < 10 ? 0 : x >= 20 && y >= 20 ? 2 : 1;
            picture.At(x, y)[channel] = picture.At(x, y)[3] = 255;
        }
    }
    return Sprite(Sprite::FromPicture(picture).Source(), {.Size = {30, 30}, .Border = border});
}

// Records each requested tier. The entry is made before the damage check, so a failed decode
// counts too. Any tier yields 8 x 8 pixels, which keeps the texture sizes in the tests
// predictable.
class CountingSource final : public PictureSource {
public:
    Picture Decode(PictureTier tier) const override {
        Decoded.push_back(tier);
        return IsDamaged ? throw std::runtime_error("torn") : Picture(8, 8);
    }

    mutable std::vector<PictureTier> Decoded;
    bool IsDamaged = false;
};

using DrawListTest = RenderingTest;

TEST_F(DrawListTest, ImagesStretchSliceAndTile) {
    const auto paint = [](ImageType type, const Rect& area = Whole) {
        return Paint([&](DrawList& list) {
            list.AddImage(CorneredSprite({10, 10, 10, 10}), Identity, area, Color::White(), {.Type = type});
        });
    };
    // Stretched from 30 to 100, a corner covers 33 pixels, so (25, 75) is red.
    const Picture stretched = paint(ImageType::Simple);
    EXPECT_THAT(PixelAt(stretched, 25, 75), IsPixel(Red));
    EXPECT_THAT(PixelAt(stretched, 75, 25), IsPixel(Blue));

    // Sliced corners keep their 10 pixels, so the same point is now green.
    const Picture sliced = paint(ImageType::Sliced);
    EXPECT_THAT(PixelAt(sliced, 8, 92), IsPixel(Red));
    EXPECT_THAT(PixelAt(sliced, 25, 75), IsPixel(Green));
    EXPECT_THAT(PixelAt(sliced, 92, 8), IsPixel(Blue));

    // Two borders of 10 do not fit a height of 10, so they have to shrink, and the red corner must
    // still show at the top.
    const Picture squeezed = paint(ImageType::Sliced, {{0, 0}, {100, 10}});
    EXPECT_THAT(PixelAt(squeezed, 2, 8), IsPixel(Red));
    EXPECT_THAT(PixelAt(squeezed, 15, 8), IsPixel(Green));

    // Tiles of 30 start at the bottom left and include the border: (35, 55) falls on (5, 25) of
    // its tile, which is the red corner, and (97, 97) on (7, 7), which is green.
    const Picture tiled = paint(ImageType::Tiled);
    EXPECT_THAT(PixelAt(tiled, 35, 55), IsPixel(Red));
    EXPECT_THAT(PixelAt(tiled, 85, 95), IsPixel(Blue));
    EXPECT_THAT(PixelAt(tiled, 97, 97), IsPixel(Green));
}

TEST_F(DrawListTest, FillsShowTheirShareOfTheImage) {
    struct Case {
        FillMethod Method;
        float Amount;
        float StartAngle;
        /// Clockwise from the top right.
        std::string_view Quarters;
    };
    // Angles run clockwise from the top: 270 starts at the left, and half a turn from there passes
    // the top left and top right quarters. A full amount must leave no gap wherever it starts.
    for (const Case& test : std::initializer_list<Case>{{FillMethod::FromLeft, 0.5f, 0, "..##"},
                                                        {FillMethod::FromRight, 0.5f, 0, "##.."},
                                                        {FillMethod::FromBottom, 0.5f, 0, ".##."},
                                                        {FillMethod::FromTop, 0.5f, 0, "#..#"},
                                                        {FillMethod::Clockwise, 0.75f, 0, "###."},
                                                        {FillMethod::Clockwise, 0.5f, 270, "#..#"},
                                                        {FillMethod::CounterClockwise, 0.25f, 0, "...#"},
                                                        {FillMethod::Clockwise, 0, 0, "...."},
                                                        {FillMethod::Clockwise, 1, 45, "####"}}) {
        const Picture picture = Paint([&](DrawList& list) {
            list.AddImage({}, Identity, Whole, Color::White(),
                          {ImageType::Filled, 1, test.Method, test.Amount, test.StartAngle});
        });
        std::string quarters;
        // The corners are visited in the order that Quarters is written in.
        for (const IVec2& corner : {IVec2(97, 95), IVec2(97, 5), IVec2(2, 5), IVec2(2, 95)}) {
            quarters += PixelAt(picture, corner.x, corner.y) == White ? '#' : '.';
        }
        EXPECT_EQ(quarters, test.Quarters);
    }
}

TEST_F(DrawListTest, TranslucentTintsBlendEvenOnOpaqueSprites) {
    const Picture picture = Paint([&](DrawList& list) {
        list.AddImage(WhiteSprite, Identity, {{0, 0}, {50, 100}}, {0, 0, 1, 1});
        list.AddImage(WhiteSprite, Identity, Whole, {1, 0, 0, 0.5f});
    });
    // Half of red over blue gives 80 00 7F FF; over nothing it gives 80 00 00 80.
    EXPECT_THAT(PixelAt(picture, 25, 50), IsPixel(0x80007FFFu));
    EXPECT_THAT(PixelAt(picture, 75, 50), IsPixel(0x80000080u));
}

TEST_F(DrawListTest, ClipsNestAndEnd) {
    const Picture picture = Paint([](DrawList& list) {
        list.PushClip(Identity, {{0, 0}, {60, 60}});
        // The second clip narrows the first, leaving 40 to 60 both ways. Pixel 40 is inside and
        // pixel 60 is not.
        list.PushClip(Identity, {{40, 40}, {200, 200}});
        list.AddImage({}, Identity, Whole);
        list.PopClip();
        list.PopClip();
        list.AddImage({}, Identity, {{90, 90}, {100, 100}});
    });
    EXPECT_EQ(PixelAt(picture, 40, 59), White);
    EXPECT_EQ(PixelAt(picture, 39, 50), Nothing);
    EXPECT_EQ(PixelAt(picture, 50, 60), Nothing);
    EXPECT_EQ(PixelAt(picture, 95, 95), White);
}

TEST_F(DrawListTest, AMaskCutsTwoHolesOrShowsOnlyThem) {
    AlphaMask mask{
        .Shapes = {{{{}, {{10, 10}, {30, 30}}}, {PlainSprite(4, 4, {1, 1, 1, 0.5f}), {{60, 60}, {90, 90}}}}}};
    // Takes the mask by reference, so the changes further down apply to the next call. The image
    // is black, which leaves alpha as the whole pixel value.
    const auto alphas = [&] {
        const Picture picture = Paint([&](DrawList& list) {
            list.SetMask(mask);
            list.AddImage({}, Identity, Whole, Color::Black());
        });
        return std::array{PixelAt(picture, 20, 20), PixelAt(picture, 75, 75), PixelAt(picture, 20, 75)};
    };
    // A shape removes as much as its own alpha: the half transparent one leaves 128, and a point
    // outside both keeps 255.
    EXPECT_THAT(alphas(), testing::ElementsAre(0, IsPixel(128), 255));
    mask.Mode = AlphaMask::Effect::ShowInside;
    // With the cut-off at 0.25, the shape of alpha 0.5 counts as fully inside.
    mask.CutOff = 0.25f;
    EXPECT_THAT(alphas(), testing::ElementsAre(255, 255, 0));
}

TEST_F(DrawListTest, EveryPixelRoundAHoleIsDrawnExactlyOnce) {
    // One hole has fractional edges, one reaches past the target and one is empty.
    for (const Rect& hole : {Rect{{20.3f, 30.3f}, {40.7f, 50.7f}}, Rect{{90, -50}, {300, 10}}, Rect{}}) {
        const Picture picture = Paint([&](DrawList& list) {
            list.SetMask({.Shapes = {{{{}, hole}}}});
            list.AddImage({}, Identity, Whole, Color::Black().WithAlpha(0.5f));
        });
        for (int pixel = 0; pixel < 100 * 100; ++pixel) {
            const IVec2 place{pixel % 100, pixel / 100};
            // A pixel belongs to the hole if its centre does: column 20 has its centre at 20.5,
            // past the edge at 20.3. Half alpha exposes a pixel drawn twice, as it would come to
            // about 191 instead of 128.
            ASSERT_EQ(PixelAt(picture, place.x, place.y), hole.Contains(Vec2(place) + 0.5f) ? 0 : 128) << pixel;
        }
    }
}

TEST_F(DrawListTest, FineDetailIsAveragedWhenShownSmall) {
    Picture stripes(256, 256);
    for (int y = 0; y < 256; y += 8) {
        std::fill_n(stripes.At(0, y), 256 * Picture::BytesPerPixel, 255);
    }
    const Picture picture =
        Paint([&](DrawList& list) { list.AddImage(Sprite::FromPicture(stripes), Identity, {{0, 0}, {16, 16}}); });
    // Each screen pixel covers 16 rows of the picture, two of them white, so 255 / 8 gives 32, or
    // 20 in hex. A single sample could land on a white row or miss them all.
    EXPECT_THAT(PixelAt(picture, 8, 8), IsPixel(0x20202020u));
}

TEST_F(DrawListTest, PicturesApartShareADrawCallAndOnesThatOverlapKeepTheirOrder) {
    const Sprite red = PlainSprite(4, 4, Color::FromRgb(0xFF0000));
    const Sprite green = PlainSprite(4, 4, Color::FromRgb(0x00FF00));
    struct Case {
        /// Where the second red begins; the green covers 20 to 60 across.
        float SecondRed;
        size_t Calls;
        /// Across the middle row, at 10, 30, 55 and 80.
        std::array<uint32_t, 4> Row;
    };
    // Starting at 70, the second red clears the green and joins the first red's call. From 50 it
    // must be drawn after the green. At 60 the two only touch, yet that already costs a third
    // call.
    for (const Case& test : {Case{.SecondRed = 70, .Calls = 2, .Row = {Red, Green, Green, Red}},
                             Case{.SecondRed = 50, .Calls = 3, .Row = {Red, Green, Red, Red}},
                             Case{.SecondRed = 60, .Calls = 3, .Row = {Red, Green, Green, Red}}}) {
        const Picture picture = Paint([&](DrawList& list) {
            list.AddImage(red, Identity, {{0, 40}, {20, 60}});
            list.AddImage(green, Identity, {{20, 0}, {60, 100}});
            list.AddImage(red, Identity, {{test.SecondRed, 40}, {90, 60}});
        });
        EXPECT_EQ(Global<Renderer>().DrawCallCount(), test.Calls) << test.SecondRed;
        EXPECT_THAT((std::array{PixelAt(picture, 10, 50), PixelAt(picture, 30, 50), PixelAt(picture, 55, 50),
                                PixelAt(picture, 80, 50)}),
                    testing::ElementsAreArray(test.Row))
            << test.SecondRed;
    }
}

TEST_F(DrawListTest, OneAtlasIsOneBatchAndWhatIsUnseenBreaksNone) {
    const Sprite neighbour(WhiteSprite.Source(), {.Size = {2, 2}, .Region = {0, 0, 0.5f, 0.5f}});
    const Sprite stranger = PlainSprite(4, 4, Color::Black());
    DrawList list;
    list.Reset({100, 100});
    list.AddImage(WhiteSprite, Identity, Whole);
    // None of these three can be seen: one lies outside the size given to Reset, one is clear and
    // one has no valid position. If any of them broke the batch, the neighbour, which shares the
    // first image's source, would have to start another.
    list.AddImage(stranger, Identity, {{101, 0}, {200, 100}});
    list.AddImage(stranger, Identity, Whole, Color::Clear());
    list.AddImage(stranger, Mat4(NAN), Whole);
    list.AddImage(neighbour, Identity, Whole);
    EXPECT_EQ(list.Batches().size(), 1);
    list.AddImage(stranger, Identity, Whole);
    EXPECT_EQ(list.Batches().size(), 2);
}

TEST_F(DrawListTest, APictureIsDecodedWhenFirstDrawnAgainWhenEnlargedAndFreedWithItsSprite) {
    auto source = std::make_shared<CountingSource>();
    SpriteRenderer& square = AddSquare(White);
    square.SetSprite(Sprite(source, {.Size = {100, 100}}));
    Step();
    EXPECT_THAT(source->Decoded, testing::IsEmpty());

    // The first size needs a quarter picture, and the repeat reuses it. Four times as large asks
    // for the full one, which is then kept when the square shrinks again.
    for (const float scale : {1.0f, 1.0f, 4.0f, 1.0f}) {
        square.Object().SetLocalScale(scale);
        ScreenPixel();
        // A sharper picture is decoded on a worker and shown from a later frame.
        Step();
    }
    EXPECT_THAT(source->Decoded, testing::ElementsAre(PictureTier::Quarter, PictureTier::Full));
    // This is the size of one 8 x 8 texture, so the quarter picture is gone once the full one has
    // replaced it.
    EXPECT_EQ(Global<Renderer>().TextureSizeInBytes(), 8 * 8 * 4);

    // Drops the test's own handle first, so that it cannot keep the source alive after the sprite
    // is cleared. Decoded is out of reach from here on.
    source.reset();
    square.SetSprite({});
    ScreenPixel();
    EXPECT_EQ(Global<Renderer>().TextureSizeInBytes(), 0);
}

TEST_F(DrawListTest, TexturesOverTheBudgetGoOnceTheyAreNoLongerDrawn) {
    const Sprite huge = Sprite::FromPicture(Picture(4096, 2048));
    // Drawn once and then left out, this picture takes 4096 x 2048 x 4 bytes, or 32 MiB. The
    // sprite itself stays alive to the end, so its texture does not go merely because its owner
    // did.
    Paint([&](DrawList& list) { list.AddImage(huge, Identity, {{0, 0}, huge.Size()}); });
    AddSquare(Red);
    for (int frame = 0; frame < 130; ++frame) {
        ScreenPixel();
    }
    // What remains is the 4 x 4 texture of the square, which was drawn in each of the frames.
    EXPECT_EQ(Global<Renderer>().TextureSizeInBytes(), 4 * 4 * 4);
}

TEST_F(DrawListTest, APictureOfAnySizeKeepsItsOwnColoursUpToItsEdges) {
    const Picture stretched =
        Paint([](DrawList& list) { list.AddImage(CorneredSprite(), Identity, Whole, Color::White()); });
    // The outermost pixels are sampled, since that is where filtering would mix in whatever lies
    // beyond the picture.
    EXPECT_THAT(PixelAt(stretched, 0, 99), IsPixel(Red));
    EXPECT_THAT(PixelAt(stretched, 99, 0), IsPixel(Blue));
    EXPECT_THAT(PixelAt(stretched, 99, 99), IsPixel(Green));
}

TEST_F(DrawListTest, APictureOfAnySizeRepeatsWithItsOwnPeriod) {
    Picture stripes(3, 1);
    for (int x = 0; x < 3; ++x) {
        // Column 0 becomes red, 1 green and 2 blue, all opaque.
        stripes.At(x, 0)[x] = stripes.At(x, 0)[3] = 255;
    }
    const Sprite sprite = Sprite::FromPicture(stripes);
    // Drawn clamped first, so that the repeat must not reuse a texture stored for clamping.
    const std::array<MeshVertex, 4> corners{{
        {{0, 0, 0}, {0, 1}},
        {{100, 0, 0}, {2, 1}},
        {{100, 100, 0}, {2, 0}},
        {{0, 100, 0}, {0, 0}},
    }};
    const std::array<uint16_t, 6> quad{0, 1, 2, 0, 2, 3};
    const Picture repeated = Paint([&](DrawList& list) {
        list.AddImage(sprite, Identity, {{0, 0}, {1, 1}});
        list.AddMesh(sprite, Identity, corners, quad, Color::White(), TextureWrap::Repeat);
    });
    // The u coordinate runs from 0 to 2 over 100 pixels, so one period is 50 pixels and each
    // stripe about 17. These samples sit near the stripe centres; a picture padded to 4 columns
    // would shift the repeat.
    for (const int x : {8, 25, 41}) {
        EXPECT_EQ(PixelAt(repeated, x, 50), PixelAt(repeated, x + 50, 50)) << x;
    }
    EXPECT_THAT(PixelAt(repeated, 58, 50), IsPixel(Red));
}

TEST_F(DrawListTest, EachPictureOfAFrameIsDecodedOnceAsFineAsItsLargestUse) {
    const auto first = std::make_shared<CountingSource>();
    const auto second = std::make_shared<CountingSource>();
    const Sprite small(first, {.Size = {100, 100}});
    const Sprite other(second, {.Size = {100, 100}});
    const auto paint = [&] {
        Paint([&](DrawList& list) {
            // The small use comes first: decoding while walking the list would load a coarse
            // picture and then the full one.
            list.AddImage(small, Identity, {{0, 0}, {10, 10}});
            list.AddImage(other, Identity, Whole);
            list.AddImage(small, Identity, Whole);
        });
    };
    paint();
    // The second frame finds both textures ready and decodes nothing.
    paint();
    EXPECT_THAT(first->Decoded, testing::ElementsAre(PictureTier::Full));
    EXPECT_THAT(second->Decoded, testing::ElementsAre(PictureTier::Full));
}

TEST_F(DrawListTest, ADamagedPictureIsLoggedOnceAndLeftOut) {
    const auto source = std::make_shared<CountingSource>();
    source->IsDamaged = true;
    AddSquare(White).SetSprite(Sprite(source, {.Size = {100, 100}}));
    EXPECT_EQ(ScreenPixel(), Black);
    EXPECT_EQ(ScreenPixel(), Black);
    // The failure is remembered, so the second frame does not try the broken source again.
    EXPECT_EQ(source->Decoded.size(), 1);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "torn"));
}

} // namespace
} // namespace Brindle
