/*
 * Builds SVG sources and checks the finished sprites, mostly by reading pixels back. `ColourAt`
 * decodes the page that holds a sprite and samples a point relative to the sprite's region, so a
 * test covers drawing, packing and lookup together. Colours are compared as hex digits for red,
 * green, blue and alpha.
 */
#include "ContentBuilder/ContentFixture.h"

namespace Brindle {
namespace {

using PictureStepTest = ContentFixture;

/// The premultiplied colour at a point of the sprite, from (0, 0) at its top left to (1, 1).
std::string ColourAt(const Sprite& sprite, Vec2 point = {0.5f, 0.5f}, PictureTier tier = PictureTier::Full) {
    const Picture page = sprite.Source()->Decode(tier);
    const SpriteRegion& region = sprite.Region();
    // The region is in fractions of the page, so it fits each tier whatever its pixel size. Points
    // below 0 or above 1 fall outside the sprite.
    const Vec2 at = glm::mix(Vec2(region.Left, region.Top), Vec2(region.Right, region.Bottom), point) *
                    Vec2(page.Width, page.Height);
    return fmt::format("{:02X}", fmt::join(std::span(page.At(static_cast<int>(at.x), static_cast<int>(at.y)), 4), ""));
}

TEST_F(PictureStepTest, ASpriteTakesItsDescriptionFromTheSource) {
    Write("game/frame.svg", Svg(101, 50, Fill("#F00", "opacity='.2'"), "data-pivot='0.25 0' data-border='1 2 3 4'"));
    Write("game/sky.svg", Svg(2000, 1000, Fill("#00F"), "data-resolution='.5'"));
    Build();

    const Sprite frame = Assets::GetSprite("game/frame");
    EXPECT_EQ(frame.Name(), "game/frame");
    EXPECT_EQ(frame.Size(), Vec2(101, 50));
    EXPECT_EQ(frame.Pivot(), Vec2(0.25f, 0));
    EXPECT_EQ(frame.Border(), (SpriteBorder{1, 2, 3, 4}));
    EXPECT_FALSE(frame.IsOpaque());
    // Opacity 0.2 gives an alpha of 0.2 * 255 = 51 = 0x33, and premultiplied red becomes the same.
    EXPECT_EQ(ColourAt(frame), "33000033");

    const Sprite sky = Assets::GetSprite("game/sky");
    EXPECT_EQ(sky.Size(), Vec2(2000, 1000));
    EXPECT_TRUE(sky.IsOpaque());
    // `data-resolution` halves the pixels, 2000 to 1000, but not the sprite's size; the quarter
    // tier divides again, to 250.
    EXPECT_EQ(sky.Source()->Decode(PictureTier::Full).Width, 1000);
    EXPECT_EQ(sky.Source()->Decode(PictureTier::Quarter).Width, 250);
}

TEST_F(PictureStepTest, SmallPicturesShareAtlasesAndNeverBleed) {
    constexpr int Count = 36;
    const auto colourOf = [](int index) { return fmt::format("{:02X}80{:02X}", index * 7, 255 - index * 7); };
    for (int index = 0; index < Count; ++index) {
        Write(fmt::format("game/{}.svg", index), Svg(390 - index, 360 + index, Fill("#" + colourOf(index))));
    }
    Build();

    std::set<std::shared_ptr<const PictureSource>> pages;
    for (int index = 0; index < Count; ++index) {
        const Sprite sprite = Assets::GetSprite(fmt::format("game/{}", index));
        pages.insert(sprite.Source());
        // About one pixel beyond two corners at the quarter tier: 390 / 4 * 0.01 is just under 1.
        // The picture's own colour must continue there, or filtering at the edge would mix in a
        // neighbour.
        for (const Vec2& justOutside : {Vec2(-0.01f), Vec2(1.01f)}) {
            EXPECT_EQ(ColourAt(sprite, justOutside, PictureTier::Quarter), colourOf(index) + "FF") << index;
        }
    }
    EXPECT_EQ(pages.size(), 2);
}

TEST_F(PictureStepTest, VariantsShowGroupsAndSwapColoursAllAtOnce) {
    Write("game/face.svg",
          Svg(16, 16,
              "<variant name='plain'/><variant name='sad' show='sad'/>"
              "<variant name='swapped' show='sad' swap='#FF0000=#0000FF #0000FF=#FF0000'/>" +
                  Fill("#ff0000") + "<rect data-when='sad angry' width='8' height='16' fill='#0000FF'/>"));
    Build();

    const auto halves = [](const char* path) {
        const Sprite sprite = Assets::GetSprite(path);
        return ColourAt(sprite, {0.25f, 0.5f}) + " " + ColourAt(sprite, {0.75f, 0.5f});
    };
    EXPECT_EQ(halves("game/plain"), "FF0000FF FF0000FF");
    EXPECT_EQ(halves("game/sad"), "0000FFFF FF0000FF");
    // Swapping one pair after the other would turn red to blue and then all blue to red, leaving
    // both halves red. The lower-case fill must match the upper-case swap too.
    EXPECT_EQ(halves("game/swapped"), "FF0000FF 0000FFFF");
    EXPECT_FALSE(Assets::HasSprite("game/face"));
}

TEST_F(PictureStepTest, UsedPicturesAreScaledAndKeepTheirOwnIds) {
    Write("kit/_tile.svg",
          Svg(4, 4, "<linearGradient id='paint'><stop stop-color='#F00'/></linearGradient>" + Fill("url(#paint)")));
    // Both copies bring a gradient called `paint`. If they shared the id, one copy would take the
    // other's colour.
    Write("game/pair.svg", Svg(64, 32,
                               "<use href='sprite:kit/_tile' width='32' height='32'/>"
                               "<use href='sprite:kit/_tile' x='32' width='32' height='32' swap='#F00=#0F0'/>"));
    Build([](ContentBuild& build) { build.AddWordPicture("game/apple", "emoji:red-apple", "words.json"); });

    // This point is near pixel (25, 28), far outside a tile of 4 by 4, so it is red only if the
    // tile was enlarged.
    EXPECT_EQ(ColourAt(Assets::GetSprite("game/pair"), {0.4f, 0.9f}), "FF0000FF");
    EXPECT_EQ(ColourAt(Assets::GetSprite("game/pair"), {0.9f, 0.9f}), "00FF00FF");
    EXPECT_EQ(ColourAt(Assets::GetSprite("game/apple")), "F8312FFF");
    EXPECT_FALSE(Assets::HasSprite("kit/_tile"));
}

} // namespace
} // namespace Brindle
