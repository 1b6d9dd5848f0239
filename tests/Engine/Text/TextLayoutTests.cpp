/*
 * Lays out marked-up text in a box and checks the shown characters, line breaks, colours, hit
 * tests and painted pixels. A test sets Style, calls Build, or PaintText where pixels matter, and
 * then queries Layout, which answers for the text built last. Style lasts through a test, so a
 * changed setting holds for its later builds too.
 */
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextLayout.h"
#include "Support/RenderingTest.h"

#include <random>

namespace Brindle {
namespace {

class TextLayoutTest : public RenderingTest {
protected:
    void Build(std::string_view text, Vec2 size = {100, 100}) { Layout.Build(text, Style, {{0, 0}, size}); }

    Picture PaintText(std::string_view text) {
        Build(text);
        return Paint([&](DrawList& list) { Layout.Draw(list, Mat4(1)); });
    }

    // Groups the characters by the bottom of their bounds, which those of one line must share
    // exactly. As y points up, the greatest comes first and the lines stand in reading order.
    std::vector<std::string> Lines() const {
        std::map<float, std::string, std::greater<>> lines;
        for (int index = 0; index < Layout.CharacterCount(); ++index) {
            lines[Layout.CharacterBounds(index).Min.y] += Layout.ShownText()[index];
        }
        std::vector<std::string> texts;
        for (const auto& [bottom, text] : lines) {
            texts.push_back(text);
        }
        return texts;
    }

    static int Count(const Picture& picture, uint32_t rgba) {
        int count = 0;
        for (int pixel = 0; pixel < picture.Width * picture.Height; ++pixel) {
            count += PixelAt(picture, pixel % picture.Width, pixel / picture.Width) == rgba ? 1 : 0;
        }
        return count;
    }

    TextStyle Style{.Size = 20};
    TextLayout Layout;
};

TEST_F(TextLayoutTest, ShowsAllButTheTagsItUnderstands) {
    // Closing tags without an opening one vanish, a tag left open holds to the end, and what is no
    // valid tag stays as text. Each of the five broken bytes in the last case becomes a
    // replacement character of its own.
    for (const auto& [text, shown] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"<b>a</b><i>b</i><u>c</u><size=150%>d</size><br>", "abcd\n"},
             {"<color=\"red\">a<#00FF0080>b</color></color></color>c", "abc"},
             {"<lowercase>GO É</lowercase> UP<uppercase>é×a", "go é UPÉ×A"},
             {"1 < 2 <blink> <color=#12> <size=nan> <> </", "1 < 2 <blink> <color=#12> <size=nan> <> </"},
             {"♪\xFF\xC0\x80\xE2\x99", "♪�����"}}) {
        Build(text);
        EXPECT_EQ(Layout.ShownText(), shown);
    }
    Style.Markup = TextMarkup::Plain;
    Build("<b>a");
    EXPECT_EQ(Layout.ShownText(), "<b>a");
}

TEST_F(TextLayoutTest, ColoursNestAndSingleOnesLastUntilTheNextText) {
    Build("<#FF0000>a <color=blue>b</color>c</color>d");
    Layout.SetCharacterColor(1, Color::Black());
    // Five characters are shown, so index 5 is past the end and must change none of them; index 1
    // above is the space.
    Layout.SetCharacterColor(5, Color::Black());
    const std::array<uint32_t, 5> expected{0xFF0000, 0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(Layout.CharacterColor(index), Color::FromRgb(expected[index])) << index;
    }
    Build("ab");
    EXPECT_EQ(Layout.CharacterColor(1), Color::White());
}

TEST_F(TextLayoutTest, WrapsAtWordsAndCutsOnlyThoseThatFitNoLine) {
    // Just wide enough for two words, so the space after them must not count against the line. The
    // seven letters of the last word fit no line and are cut after the fourth.
    const float width = TextLayout::PreferredSize("one two", Style).x;
    Build("one two six\nx mmmmmmm", {width, 100});
    EXPECT_THAT(Lines(), testing::ElementsAre("one two ", "six\n", "x ", "mmmm", "mmm"));
    EXPECT_EQ(TextLayout::PreferredSize("one two six", Style, width), Vec2(width, 50));

    Style.Wrap = TextWrap::None;
    Build("one two six", {width, 100});
    EXPECT_EQ(Layout.LineCount(), 1);
}

TEST_F(TextLayoutTest, ShrinksUntilEveryWordFitsWhole) {
    Style.Size = 80;
    Style.MinimumSize = 10;
    Build("strawberry");
    EXPECT_EQ(Layout.LineCount(), 1);
    EXPECT_NEAR(Layout.Size().x, 100, 1);
    // Each Build starts again from the full size, so the shrinking for the longer word does not
    // last.
    Build("a");
    EXPECT_EQ(Layout.FontSize(), 80);
    // A word this long stays too large, and shrinking ends at the minimum.
    Build(std::string(500, 'a'));
    EXPECT_EQ(Layout.FontSize(), 10);
}

TEST_F(TextLayoutTest, FindsLinksAndCaretsWhereTheTextIsAligned) {
    Style.Horizontal = HorizontalAlignment::Right;
    Style.Vertical = VerticalAlignment::Bottom;
    Build("see\n<link=\"terms\">this</link>");
    // The lines are 25 high and stand at the bottom, so y 10 meets the link and y 35 the line
    // above it; x 20 lies left of the right-aligned word.
    EXPECT_EQ(Layout.LinkAt({95, 10}), "terms");
    EXPECT_EQ(Layout.LinkAt({95, 35}), std::nullopt);
    EXPECT_EQ(Layout.LinkAt({20, 10}), std::nullopt);
    EXPECT_NEAR(Layout.CaretBounds(8).Min.x, 100, 0.01);
    // Index 3 is before the line break, 4 after it. A point beyond the text goes to the nearest
    // line and the nearer end of it.
    EXPECT_EQ(Layout.CaretIndexAt({500, 35}), 3);
    EXPECT_EQ(Layout.CaretIndexAt({0, -50}), 4);

    Build("");
    EXPECT_NEAR(Layout.CaretBounds(0).Height(), 25, 0.01);
}

TEST_F(TextLayoutTest, DrawsWeightsOutlinesAndInlineSprites) {
    Style.Size = 70;
    const int regular = Count(PaintText("H"), White);
    EXPECT_GT(regular, 300);
    EXPECT_GT(Count(PaintText("<b>H"), White), regular * 1.2);

    Style.InlineSprites = {PlainSprite(4, 4, {0, 1, 0, 1})};
    // There is one sprite, so index 7 draws nothing. The other fills a square of the font size, 70
    // x 70 = 4900 pixels, in its own green despite the red tag.
    EXPECT_NEAR(Count(PaintText("<#FF0000><sprite=0/><sprite=7/>"), Green), 70 * 70, 150);

    Style.OutlineWidth = 0.06f;
    const Picture outlined = PaintText("H");
    EXPECT_EQ(Count(outlined, White), regular);
    EXPECT_GT(Count(outlined, Black), 300);
}

TEST_F(TextLayoutTest, AnOpaqueMarkLeavesNoTraceOfItsWord) {
    const Picture picture = PaintText("<mark=#0000FF><i>jumpf</i></mark>");
    EXPECT_NEAR(Count(picture, Blue), Layout.Size().x * Layout.Size().y, 80);
    // A letter's edge showing through or beyond the mark would have a third colour and be missing
    // from the sum.
    EXPECT_EQ(Count(picture, Blue) + Count(picture, Nothing), 100 * 100);
}

TEST_F(TextLayoutTest, AFullAtlasDropsItsOldPagesAndTextLooksTheSameAfterwards) {
    GlyphAtlas& atlas = Global<GlyphAtlas>();
    const Picture before = PaintText("H");
    // A weak pointer, so that watching the page does not keep it alive.
    const std::weak_ptr firstPage = atlas.GetGlyph('x', FontWeight::Regular, 10, 0).Shape.Source();
    // Forty large glyphs, each of a new size, fill the atlas until it drops its pages, and room
    // must still be found for each.
    for (int size = 300; size < 340; ++size) {
        EXPECT_TRUE(atlas.GetGlyph('W', FontWeight::Bold, size, 0).Shape);
    }
    EXPECT_TRUE(firstPage.expired());
    EXPECT_EQ(PaintText("H"), before);
}

TEST_F(TextLayoutTest, SurvivesAnyBytesInAnyBox) {
    const std::array<std::string_view, 14> pieces{
        "<", ">", "/", "<size=", "1e30", "-9", "<link=", "\n", " ", "<b>", "<mark=", "#11223344", "sprite=", "%"};
    // The fixed seed gives the same texts in each run.
    std::mt19937 random(1);
    DrawList list;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int piece = 0; piece < 20; ++piece) {
            text += random() % 4 == 0 ? std::string(1, static_cast<char>(random())) : pieces[random() % pieces.size()];
        }
        Style.MinimumSize = static_cast<float>(round % 2);
        // The sides run from -20 to 100 in steps of 20, so negative and empty boxes occur, each
        // with both minimum sizes.
        Build(text, Vec2(round % 7 * 20 - 20));
        list.Reset({100, 100});
        Layout.Draw(list, Mat4(1));
        // The caret may stand after the last character, so the count itself is allowed.
        EXPECT_LE(Layout.CaretIndexAt({5, 5}), Layout.CharacterCount());
    }
}

} // namespace
} // namespace Brindle
