/*
 * Builds the page templates in code, as functions that add a page's objects under a parent and
 * wire them into its displayer script. Both full-screen templates start from AddEmptyPage, then
 * add a picture and a sheet; the sheet in turn supplies the card template for nested pages.
 * Nothing is filled in here: the displayer's Setup does that from a record, and it skips the texts
 * and holders that a template left null. The order of the sprite lists and of the templates is
 * what the indices in the records refer to.
 */
#include "Foundation/UI/Pages/PageTemplates.h"

#include "Engine/Assets/Assets.h"
#include "Foundation/UI/Animations/AnimationScripts.h"
#include "Foundation/UI/NightSky.h"

namespace Brindle {

namespace {

using Page = ConfigurablePageDisplayerScript;

constexpr float TextWidth = 1120;
// Two buttons and the grid's gap of 30 fill a text line exactly: 2 * 545 + 30 = 1120, which is
// TextWidth.
constexpr Vec2 ButtonSize{545, 180};

// Keeps the order of the names, because records pick a sprite by its position. Append new names at
// the end; inserting one shifts the meaning of the later indices.
std::vector<Sprite> Sprites(std::string_view prefix, std::initializer_list<std::string_view> names) {
    std::vector<Sprite> sprites;
    for (const std::string_view name : names) {
        sprites.push_back(Assets::GetSprite(fmt::format("{}{}", prefix, name)));
    }
    return sprites;
}

std::vector<Sprite> Icons() {
    return Sprites("ui/icon_", {"next", "previous", "check", "close", "play", "microphone", "shop", "bell", "sound"});
}

// Returns the part with its own type, so that a call can wrap its creation and still be assigned
// to a typed field.
template <class Part>
Part& FitHeight(Part& part) {
    part.Object().template AddComponent<ContentSizeFitter>(FitAxes::Height);
    return part;
}

Image& AddDot(SceneObject& parent) {
    return Ui::AddImage(parent, "Dot", Place::Sized({52, 52}), "ui/circle");
}

ConfigurableBulletDisplayerScript& AddBullet(SceneObject& parent) {
    auto& bullet = Ui::AddBox(parent, "Bullet", Place::Sized({TextWidth - 120, 100}))
                       .Object()
                       .AddComponent<ConfigurableBulletDisplayerScript>();
    bullet.ImageLeft = &Ui::AddImage(bullet, "Icon", Place::Left({}, {84, 84}), {}, Palette::Violet);
    // The inset of 116 leaves room for the icon's 84 and a gap of 32.
    bullet.Text = &Ui::AddLabel(bullet, "Text", Place::Fill({116, 0, 0, 0}), {}, 56).Align(HorizontalAlignment::Left);
    bullet.IconSprites = Icons();
    return bullet;
}

ConfigurableButtonDisplayerScript& AddButton(SceneObject& parent) {
    Button& button =
        Ui::AddImageButton(parent, "Button", Place::Sized(ButtonSize), Ui::WideButtonSprite(Palette::Leaf));
    // The script sits on the button's own object and takes the button in its constructor, since
    // its Setup listens to that button.
    auto& script = button.Object().AddComponent<ConfigurableButtonDisplayerScript>(button);
    StackLayout& face = Ui::AddRow(button, "Face", Place::Fill({0, 0, 0, 16}), 10);
    script.ImageLeft = &Ui::AddImage(face, "IconLeft", Place::Sized({80, 80}));
    script.Text = &Ui::AddLabel(face, "Caption", Place::Sized({300, 120}), {}, 72, Palette::White)
                       .Bold()
                       .Outline(Palette::Night.WithAlpha(0.45f));
    script.Text->Object().AddComponent<ContentSizeFitter>(FitAxes::Width).MaximumSize = {380, 0};
    script.ImageRight = &Ui::AddImage(face, "IconRight", Place::Sized({80, 80}));
    script.IconSprites = Icons();
    // The button already starts with the leaf colour, so a CustomColor outside this list leaves it
    // leaf.
    script.ColorSprites = Sprites("ui/button_", {"leaf", "sky", "violet", "coral"});
    script.Animation = &button.Object().AddComponent<SquashAnimationScript>();
    return script;
}

// The parts that all templates share. Holders, texts and backgrounds stay null here; the caller
// has to add the backgrounds with AddPicture, because Setup dereferences them.
Page& AddEmptyPage(SceneObject& parent, const Place& place) {
    CanvasGroup& group = Ui::AddGroup(parent, "Page", place);
    auto& page = group.Object().AddComponent<Page>();
    page.VisibilityAnimation = &AnimationPairScript::AddFades(group);
    page.ButtonPrefab = AddButton;
    page.BulletPrefab = AddBullet;
    page.DotPrefab = AddDot;
    page.DotColorSelected = Palette::Sun;
    page.DotColorOther = Palette::Paper;
    page.BackgroundSprites = Sprites("foundation/pages/", {"games", "speaking", "clothes", "bell"});
    return page;
}

// Both images fill the same box, so switching between them keeps the place, and moving the
// returned box moves either one.
UiRect& AddPicture(Page& page, Ui::ParentRef parent, const Place& place) {
    UiRect& picture = Ui::AddBox(parent, "Picture", place);
    page.DefaultBackground = &Ui::AddImage(picture, "Default", Place::Fill(), "foundation/guide");
    page.CustomBackground = &Ui::AddImage(picture, "Custom", Place::Fill());
    return picture;
}

// Has no holders for bullets, buttons, dots or nested pages, so those entries of a nested record
// are ignored and nesting ends at this level.
Page& AddCardPage(SceneObject& parent) {
    Page& page = AddEmptyPage(parent, Place::Sized({350, 460}));
    Ui::AddCard(page, "Card", Place::Fill(), Palette::White);
    AddPicture(page, page, Place::Top({0, 24}, {240, 240}));
    page.Header = &Ui::AddLabel(page, "Header", Place::Top({0, 266}, {300, 70}), {}, 54, Palette::Night).Bold();
    page.Description = &Ui::AddLabel(page, "Description", Place::Top({0, 334}, {300, 86}), {}, 40);
    return page;
}

/// A sheet that grows with its contents, above the dots.
void AddSheet(Page& page, float shift) {
    const Place line = Place::Sized({TextWidth, 0});
    // The extra 220 is the column's two side paddings of 110, which leaves TextWidth for the
    // contents.
    SceneObject& sheet =
        FitHeight(Ui::AddPanel(page, "Sheet", Place::Center({shift, 50}, {TextWidth + 220, 0}))).Object();
    auto& column = sheet.AddComponent<StackLayout>(Axis::Vertical, 44.0f);
    column.Padding = {110, 100, 110, 120};

    page.Header = &FitHeight(Ui::AddTitle(sheet, "Header", line));
    page.Description = &FitHeight(Ui::AddLabel(sheet, "Description", line));
    page.BulletsHolder = &FitHeight(Ui::AddColumn(sheet, "Bullets", line, 12)).Object();
    // As high as a card, 460. Three cards take 3 * 350 + 2 * 30 = 1110 of the 1120 available.
    page.NestedContentHolder = &Ui::AddRow(sheet, "NestedPages", Place::Sized({TextWidth, 460}), 30).Object();
    page.ButtonsHolder = &FitHeight(Ui::AddGrid(sheet, "Buttons", line, ButtonSize, {30, 20}, 2)).Object();
    // Placed on the page, not in the sheet, so the dots stay put when the sheet grows. Sixteen of
    // them take 16 * 52 + 15 * 28 = 1252 of the 1400.
    page.DotsHolder = &Ui::AddRow(page, "Dots", Place::Bottom({0, 60}, {1400, 52}), 28).Object();
    page.CustomContentPrefabs = {AddCardPage};
}

// The picture spans -1200 to -160 and the sheet -100 to 1240, which leaves a gap of 60. Changing
// either width or centre means checking the other.
Page& AddPictureBesideTextPage(SceneObject& parent) {
    Page& page = AddEmptyPage(parent, Place::Fill());
    StartFloating(AddPicture(page, page, Place::Center({-680, 40}, {1040, 1040})).Object(), 24, 2.2f);
    AddSheet(page, 570);
    return page;
}

Page& AddSheetPage(SceneObject& parent) {
    Page& page = AddEmptyPage(parent, Place::Fill());
    StartFloating(AddPicture(page, page, Place::Center({1000, -380}, {560, 560})).Object(), 20, 2.2f);
    AddSheet(page, 0);
    return page;
}

} // namespace

// The position in this list is the record's TypeId, and the first entry also serves unknown ones.
PageTemplates StandardPageTemplates() {
    return {AddPictureBesideTextPage, AddSheetPage};
}

} // namespace Brindle
