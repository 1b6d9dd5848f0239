/*
 * Builds interface objects in a common style from a parent, a name and a place. Each new child is
 * created and placed by `AddBox`, mostly through the `Add` template, which then attaches the main
 * component. Compound controls add their parts as further children and hand those to the control
 * that drives them. Button colours are first matched to one table of looks, which supplies the
 * sprite's name, the caption's outline and the colour of the content, so that these agree.
 */
#include "Engine/Ui/UiKit.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Ui/Masks.h"

namespace Brindle::Ui {
namespace {

/// The corner radius that "ui/box" is drawn with.
constexpr float BoxRadius = 48;
constexpr float TrackHeight = 56;
constexpr float KnobSize = 130;

/// A colour that buttons come in, with the darker shade of their rim.
struct ButtonLook {
    std::string_view Name;
    Color Face;
    // Also outlines the caption of a text button; a clear shade means no outline.
    Color Shade;
    // For captions and the kit's own icons. The light faces replace the white with a darker
    // colour.
    Color Content = Palette::White;
};

// The names complete the paths "ui/round_" and "ui/button_", so a new row needs a sprite of both
// kinds.
constexpr std::array ButtonLooks{
    ButtonLook{"violet", Palette::Violet, Color::FromRgb(0x4B33A8)},
    ButtonLook{"night", Palette::Night, Color::FromRgb(0x181D48)},
    ButtonLook{"sky", Palette::Sky, Color::FromRgb(0x1A80B5)},
    ButtonLook{"leaf", Palette::Leaf, Color::FromRgb(0x1C8C4E)},
    ButtonLook{"coral", Palette::Coral, Color::FromRgb(0xC23A46)},
    ButtonLook{"ink", Palette::Ink, Color::FromRgb(0x181927)},
    ButtonLook{"grey", Palette::Grey, Color::Clear(), Palette::Night},
    ButtonLook{"sun", Palette::Sun, Color::Clear(), Palette::Night},
    ButtonLook{"paper", Palette::Paper, Color::Clear(), Palette::Violet},
};

// Finds the row with the least distance in red, green and blue; alpha is ignored and the earlier
// row wins a tie. White is not in the table and gets "paper". The reference points into the
// constant table, so it may be kept.
const ButtonLook& LookOf(Color color) {
    return *std::ranges::min_element(ButtonLooks, {}, [&](const ButtonLook& look) {
        const Color difference = look.Face - color;
        return glm::length(Vec3(difference.R, difference.G, difference.B));
    });
}

// The box is created and placed before the component is added, so the component joins an object
// that already has its rectangle. The remaining arguments are forwarded to `AddComponent`.
template <class T, class... Arguments>
T& Add(ParentRef parent, std::string name, const Place& place, Arguments&&... arguments) {
    return AddBox(parent, std::move(name), place).Object().AddComponent<T>(std::forward<Arguments>(arguments)...);
}

/// The kit's icons are white and take the colour that reads well on the button; other pictures keep their own.
Image& AddButtonIcon(ParentRef parent, const Place& place, const Sprite& icon, const ButtonLook& look) {
    return AddImage(parent, "Icon", place, icon, icon.Name().starts_with("ui/icon_") ? look.Content : Palette::White);
}

Label& AddLine(ParentRef parent, std::string name, std::string text, Color color) {
    Label& line = AddLabel(parent, std::move(name), Place::Fill(), std::move(text), BodyText, color);
    line.Align(HorizontalAlignment::Left).EditStyle().Wrap = TextWrap::None;
    return line;
}

} // namespace

SpriteRef::SpriteRef(std::string_view path) {
    // An empty path skips the lookup and leaves the default sprite, which `AddTextButton` takes as
    // having no icon.
    if (!path.empty()) {
        Value = Assets::GetSprite(path.find('/') == path.npos ? "ui/icon_" + std::string(path) : std::string(path));
    }
}

Canvas& AddCanvas(ParentRef parent, std::string name, int sortingOrder, CanvasMode mode) {
    return Add<Canvas>(parent, std::move(name), Place::Fill(), sortingOrder, mode);
}

Canvas& AddWorldCanvas(ParentRef parent, std::string name, Vec3 position, Vec2 size, int sortingOrder) {
    auto& canvas = Add<Canvas>(parent, std::move(name), Place::Center(size), sortingOrder, CanvasMode::World);
    // The size is given in canvas pixels and the scale brings it to world units: a width of 1536
    // becomes 1536 / 153.6 = 10.
    canvas.Object().SetLocalPosition(position).SetLocalScale(1 / Screen::PixelsPerUnit);
    return canvas;
}

UiRect& AddBox(ParentRef parent, std::string name, const Place& place) {
    UiRect& box = UiRect::Of(parent.Object.CreateChild(std::move(name)));
    box.SetPlace(place);
    return box;
}

CanvasGroup& AddGroup(ParentRef parent, std::string name, const Place& place) {
    return Add<CanvasGroup>(parent, std::move(name), place);
}

UiRect& AddSafeArea(ParentRef canvas) {
    return Add<SafeArea>(canvas, "SafeArea", Place::Fill()).Box();
}

Image& AddImage(ParentRef parent, std::string name, const Place& place, SpriteRef sprite, Color tint) {
    auto& image = Add<Image>(parent, std::move(name), place, std::move(sprite.Value), ImageFit::PreserveAspect);
    image.SetTint(tint);
    return image;
}

Image& AddBackground(ParentRef parent, SpriteRef sprite) {
    return Add<Image>(parent, "Background", Place::Fill(), std::move(sprite.Value), ImageFit::Cover);
}

Image& AddPanel(ParentRef parent, std::string name, const Place& place) {
    Image& panel = AddImage(parent, std::move(name), place, "ui/panel");
    panel.Box().BlocksTouches = true;
    return panel;
}

Image& AddCard(ParentRef parent, std::string name, const Place& place, Color color) {
    // Paper has a sprite of its own, shown untinted; other colours tint the white card.
    return color == Palette::Paper ? AddImage(parent, std::move(name), place, "ui/card")
                                   : AddImage(parent, std::move(name), place, "ui/card_white", color);
}

Image& AddPlate(ParentRef parent, std::string name, const Place& place, Color color, float cornerRadius) {
    Image& plate = AddImage(parent, std::move(name), place, "ui/box", color);
    // The corners scale with the ratio to the radius in the sprite: a radius of 24 gives 24 / 48 =
    // 0.5, so they are drawn at half size.
    plate.Style.PixelSize = cornerRadius / BoxRadius;
    return plate;
}

Image& AddDimmer(ParentRef parent, float alpha, Color color) {
    auto& dimmer = Add<Image>(parent, "Dimmer", Place::Fill(), color.WithAlpha(alpha));
    // Without this, presses would go through to what lies under the dimmer.
    dimmer.Box().BlocksTouches = true;
    return dimmer;
}

PointerArea& AddTouchArea(ParentRef parent, std::string name, const Place& place) {
    return Add<PointerArea>(parent, std::move(name), place);
}

// The ring that gets the place is the faint track, while the fill that is returned is its child
// and starts empty. To move or hide the whole ring, use the parent of the returned image.
Image& AddProgressRing(ParentRef parent, std::string name, const Place& place, Color color) {
    Image& track = AddImage(parent, std::move(name), place, "ui/ring", color.WithAlpha(0.25f));
    Image& fill = AddImage(track, "Fill", Place::Fill(), "ui/ring", color);
    fill.SetFill(FillMethod::Clockwise, 0);
    return fill;
}

Label& AddLabel(ParentRef parent, std::string name, const Place& place, std::string text, float size, Color color) {
    return Add<Label>(parent, std::move(name), place, std::move(text),
                      TextStyle{.Size = size, .MinimumSize = size / 2, .Tint = color});
}

Label& AddTitle(ParentRef parent, std::string name, const Place& place, std::string text, Color color) {
    return AddLabel(parent, std::move(name), place, std::move(text), TitleText, color).Bold();
}

// The colour is matched to a look first, so one that is not in the palette still leads to an
// existing name.
Sprite RoundButtonSprite(Color color) {
    return Assets::GetSprite(fmt::format("ui/round_{}", LookOf(color).Name));
}

Sprite WideButtonSprite(Color color) {
    return Assets::GetSprite(fmt::format("ui/button_{}", LookOf(color).Name));
}

Button& AddImageButton(ParentRef parent, std::string name, const Place& place, SpriteRef sprite) {
    Image& background = AddImage(parent, std::move(name), place, std::move(sprite));
    // The button shares the object of its picture, so the place sizes both and parts added to the
    // button lie on the picture.
    auto& button = background.Object().AddComponent<Button>();
    button.Background = background;
    return button;
}

// The icon spans 0.56 of the button both ways, which is 112 pixels on a button of 200, and its
// middle is at 0.53 of the height.
Button& AddIconButton(ParentRef parent, std::string name, const Place& place, SpriteRef icon, Color color) {
    Button& button = AddImageButton(parent, std::move(name), place, RoundButtonSprite(color));
    // The face sits a little above the middle, on its rim.
    button.Icon = AddButtonIcon(button, Place::Between({0.22f, 0.25f}, {0.78f, 0.81f}), icon.Value, LookOf(color));
    return button;
}

Button& AddTextButton(ParentRef parent, std::string name, const Place& place, std::string caption, Color color,
                      SpriteRef icon) {
    const ButtonLook& look = LookOf(color);
    Button& button = AddImageButton(parent, std::move(name), place, WideButtonSprite(color));
    // Leaves out the rim below and a strip above: on a button 170 high the face is 0.68 * 170 =
    // 115.6 high. Icon and caption are placed within it, 44 in from both sides.
    UiRect& face = AddBox(button, "Face", Place::Between({0, 0.2f}, {1, 0.88f}, {44, 0}));
    // The caption gives up this much at its left. Without an icon it is 0, and the caption has the
    // whole face.
    const float iconWidth = icon.Value ? 96 : 0;
    if (icon.Value) {
        button.Icon = AddButtonIcon(face, Place::LeftBand(iconWidth, {8, 8}), icon.Value, look);
    }
    Label& label = AddLabel(face, "Caption", Place::Fill({iconWidth, 0, 0, 0}), std::move(caption), 72, look.Content);
    // Looks with a clear shade get an outline of width 0, which leaves dark captions on light
    // faces plain.
    button.Caption = label.Bold().Outline(look.Shade, look.Shade.A > 0 ? 0.06f : 0);
    return button;
}

Button& AddLinkButton(ParentRef parent, std::string name, const Place& place, std::string caption, Color color) {
    auto& button = Add<Button>(parent, std::move(name), place);
    // The underline is made with text tags, so tags within the caption are read as markup too.
    button.Caption = AddLabel(button, "Caption", Place::Fill(), "<u>" + caption + "</u>", 56, color);
    return button;
}

Toggle& AddToggle(ParentRef parent, std::string name, const Place& place, std::string caption) {
    auto& toggle = Add<Toggle>(parent, std::move(name), place);
    // The box is 140 - 20 = 120 wide and high. With the gap of 10 it has equal room on all sides
    // in a place 140 high.
    Image& box = AddImage(toggle, "Box", Place::Left({10, 0}, ToggleSize - 20.0f), "ui/text_field");
    Image& mark = AddPlate(box, "CheckMark", Place::Fill(), Palette::Leaf, 42);
    // The tick is a child of the mark, so the toggle needs to be given only the mark to show or
    // hide both.
    AddImage(mark, "Tick", Place::Fill(14), "check");
    toggle.SetCheckMark(&mark.Object());
    if (!caption.empty()) {
        // The text starts at 140 + 20 = 160, clear of the box.
        AddLabel(toggle, "Caption", Place::Fill({ToggleSize.x + 20, 0, 0, 0}), std::move(caption))
            .Align(HorizontalAlignment::Left);
        toggle.Motion = PressMotion::None;
    }
    return toggle;
}

Slider& AddSlider(ParentRef parent, std::string name, const Place& place) {
    auto& slider = Add<Slider>(parent, std::move(name), place);
    // The stretch along which the knob's centre moves. An inset of 130 / 2 = 65 at both ends keeps
    // the knob within the slider at its extremes. Both anchors lie on the middle line, so the
    // negative margins of 28 above and below make a strip 56 high.
    UiRect& travel = AddBox(slider, "Travel", Place::Between({0, 0.5f}, {1, 0.5f}, {KnobSize / 2, -TrackHeight / 2}));
    // Lengthens track and fill by 28 at both ends, half their height, so that their round caps lie
    // beyond the travel.
    const Place withRoundEnds = Place::Fill({-TrackHeight / 2, 0});
    AddImage(travel, "Track", withRoundEnds, "ui/slider_track");
    Image& fill = AddImage(travel, "Fill", withRoundEnds, "ui/slider_fill");
    Image& knob = AddImage(travel, "Knob", Place::Center(Vec2(KnobSize)), "ui/slider_knob");
    slider.SetParts(&fill.Box(), &knob.Box());
    return slider;
}

Slider& AddProgressBar(ParentRef parent, std::string name, const Place& place, Color color) {
    constexpr float FullyRound = 1000;
    Image& track = AddPlate(parent, std::move(name), place, Palette::Night, FullyRound);
    // The margin of 8 leaves a rim of the track visible round the fill.
    Image& fill = AddPlate(AddBox(track, "Travel", Place::Fill(8)), "Fill", Place::Fill(), color, FullyRound);
    auto& bar = track.Object().AddComponent<Slider>();
    // A disabled slider only displays its value and takes no drags; it has no knob, hence the null
    // part below.
    bar.SetEnabled(false);
    bar.SetParts(&fill.Box(), nullptr);
    return bar;
}

TextField& AddTextField(ParentRef parent, std::string name, const Place& place, std::string placeholder,
                        TextFieldMode mode) {
    Image& frame = AddImage(parent, std::move(name), place, "ui/text_field");
    // The lines inside do not wrap, so a long text runs past the window and is cut off here.
    auto& window = Add<ClipMask>(frame, "Window", Place::Fill({44, 16, 44, 8}));
    Label& hint = AddLine(window, "Placeholder", std::move(placeholder), Palette::Night.WithAlpha(0.5f));
    Label& text = AddLine(window, "Text", {}, Palette::Ink);
    // Typed angle brackets must appear as they are and not be read as tags.
    text.EditStyle().Markup = TextMarkup::Plain;
    text.EditStyle().MinimumSize = 0;
    // As a child of the text, the caret moves along when the text is shifted within the window.
    Image& caret = AddPlate(text, "Caret", Place::At({0, 0.5f}, {6, 80}), Palette::Violet);

    auto& field = frame.Object().AddComponent<TextField>();
    field.SetParts(text, hint, caret.Box());
    field.SetMode(mode);
    // `frame` refers to the component itself and not to a local variable, so both handlers can use
    // it after this function has returned.
    field.OnFocused.Add(frame, [&frame] { frame.SetSprite("ui/text_field_focused"); });
    field.OnEndEdit.Add(frame, [&frame] { frame.SetSprite("ui/text_field"); });
    return field;
}

StackLayout& AddRow(ParentRef parent, std::string name, const Place& place, float spacing) {
    return Add<StackLayout>(parent, std::move(name), place, Axis::Horizontal, spacing);
}

StackLayout& AddColumn(ParentRef parent, std::string name, const Place& place, float spacing) {
    return Add<StackLayout>(parent, std::move(name), place, Axis::Vertical, spacing);
}

GridLayout& AddGrid(ParentRef parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing,
                    int columnCount) {
    return Add<GridLayout>(parent, std::move(name), place, cellSize, spacing, columnCount);
}

ScrollView& AddScrollView(ParentRef parent, std::string name, const Place& place, Axis axis) {
    const bool isVertical = axis == Axis::Vertical;
    // Mask and scroll view share one object, so the content is clipped to the very rectangle that
    // scrolls it.
    auto& view = Add<ClipMask>(parent, std::move(name), place).Object().AddComponent<ScrollView>();
    view.ScrollsVertically = isVertical;
    view.ScrollsHorizontally = !isVertical;
    // The band starts with no length along the axis, and the fitter below gives it one. With the
    // pivot at the top left, the content grows downward or to the right while its beginning stays
    // in place. Across the axis the stretched anchors follow the view.
    const Place contentPlace = (isVertical ? Place::TopBand(0) : Place::LeftBand(0)).WithPivot({0, 1});
    auto& fitter = Add<ContentSizeFitter>(view, "Content", contentPlace, isVertical ? FitAxes::Height : FitAxes::Width);
    view.SetContent(fitter.Box());
    return view;
}

ScrollView& AddScrollList(ParentRef parent, std::string name, const Place& place, Axis axis, float spacing) {
    ScrollView& view = AddScrollView(parent, std::move(name), place, axis);
    // Half the spacing pads the content: the default of 30 gives 15, so the first and last items
    // do not touch the edge of the view.
    view.Content().Object().AddComponent<StackLayout>(axis, spacing).Padding = spacing / 2;
    return view;
}

} // namespace Brindle::Ui
