#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Controls/TextField.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Palette.h"

/// One-liners that add a named child in the kit's look and return its main component, which can itself be a parent:
///
///     auto& canvas = Ui::AddCanvas(root, "Pause", 10);
///     Ui::AddDimmer(canvas);
///     auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center({1400, 900}));
///     Ui::AddTitle(panel, "Title", Place::TopBand(160, {80, 60}), "Take a break");
///     Ui::AddIconButton(panel, "Resume", Place::Bottom({0, 90}, Ui::LargeButton), "play", Palette::Leaf)
///         .OnClick.Add(this, &PauseScript::Resume);
///
/// Sizes are canvas pixels of a screen that is at least 2732 x 1536.
namespace Brindle::Ui {

inline constexpr Vec2 SmallButton{150, 150};
inline constexpr Vec2 RoundButton{200, 200};
inline constexpr Vec2 LargeButton{280, 280};
inline constexpr Vec2 WideButton{720, 170};
inline constexpr Vec2 FieldSize{1100, 150};
inline constexpr Vec2 ToggleSize{140, 140};
inline constexpr Vec2 SliderSize{700, 140};
inline constexpr float PanelMargin = 90;

inline constexpr float SmallText = 48;
inline constexpr float BodyText = 64;
inline constexpr float TitleText = 104;

/// An object, or any component of it.
struct ParentRef {
    ParentRef(SceneObject& object) : Object(object) {}
    ParentRef(const Component& component) : Object(component.Object()) {}

    SceneObject& Object;
};

/// A sprite or its content path. A name without a folder is one of the kit's icons: "close" is "ui/icon_close".
/// "" is none.
struct SpriteRef {
    SpriteRef(Sprite sprite = {}) : Value(std::move(sprite)) {}
    SpriteRef(std::string_view path);
    SpriteRef(const char* path) : SpriteRef(std::string_view(path)) {}
    SpriteRef(const std::string& path) : SpriteRef(std::string_view(path)) {}

    Sprite Value;
};

Canvas& AddCanvas(ParentRef parent, std::string name, int sortingOrder = 0, CanvasMode mode = CanvasMode::Overlay);
/// A canvas in the world, at 153.6 canvas pixels to one unit of its parent.
Canvas& AddWorldCanvas(ParentRef parent, std::string name, Vec3 position, Vec2 size, int sortingOrder = 0);
/// An empty rectangle, to hold others.
UiRect& AddBox(ParentRef parent, std::string name, const Place& place = Place::Fill());
CanvasGroup& AddGroup(ParentRef parent, std::string name, const Place& place = Place::Fill());
UiRect& AddSafeArea(ParentRef canvas);

/// Keeps its aspect, or is sliced if the sprite has a border. Touches pass through it.
Image& AddImage(ParentRef parent, std::string name, const Place& place, SpriteRef sprite = {},
                Color tint = Palette::White);
/// Covers its parent without distortion. Touches pass through it.
Image& AddBackground(ParentRef parent, SpriteRef sprite);
/// A framed sheet of paper for dialogs. It stops touches. Keep its content `PanelMargin` from the edges.
Image& AddPanel(ParentRef parent, std::string name, const Place& place);
/// A raised tile without a frame. Touches pass through it.
Image& AddCard(ParentRef parent, std::string name, const Place& place, Color color = Palette::Paper);
/// A flat rounded rectangle; with a radius of half its height, a pill or a disc. Touches pass through it.
Image& AddPlate(ParentRef parent, std::string name, const Place& place, Color color, float cornerRadius = 40);
/// Darkens all of its parent and stops touches.
Image& AddDimmer(ParentRef parent, float alpha = 0.7f, Color color = Palette::Night);
/// Stops touches unseen, and reports them.
PointerArea& AddTouchArea(ParentRef parent, std::string name, const Place& place = Place::Fill());
/// Returns the part to give a fill amount.
Image& AddProgressRing(ParentRef parent, std::string name, const Place& place, Color color = Palette::Sun);

/// Centred and wrapped; shrinks to half its size rather than overflow.
Label& AddLabel(ParentRef parent, std::string name, const Place& place, std::string text = {}, float size = BodyText,
                Color color = Palette::Ink);
Label& AddTitle(ParentRef parent, std::string name, const Place& place, std::string text = {},
                Color color = Palette::Night);

/// The face of a round or wide button in a colour of the palette, for recolouring a `Background`.
Sprite RoundButtonSprite(Color color);
Sprite WideButtonSprite(Color color);

/// A round button with a picture. Buttons take the palette's colour that is nearest to `color`.
Button& AddIconButton(ParentRef parent, std::string name, const Place& place, SpriteRef icon,
                      Color color = Palette::Sky);
/// A wide button with a caption, after an icon if one is given.
Button& AddTextButton(ParentRef parent, std::string name, const Place& place, std::string caption,
                      Color color = Palette::Leaf, SpriteRef icon = {});
/// A button that is just its picture (its `Background`).
Button& AddImageButton(ParentRef parent, std::string name, const Place& place, SpriteRef sprite);
/// A button that is just its underlined caption, for a lesser choice.
Button& AddLinkButton(ParentRef parent, std::string name, const Place& place, std::string caption,
                      Color color = Palette::Violet);
/// A check box at the left of the place, with the caption beside it.
Toggle& AddToggle(ParentRef parent, std::string name, const Place& place, std::string caption = {});
Slider& AddSlider(ParentRef parent, std::string name, const Place& place);
/// A slider without a knob, which only shows its value.
Slider& AddProgressBar(ParentRef parent, std::string name, const Place& place, Color color = Palette::Leaf);
TextField& AddTextField(ParentRef parent, std::string name, const Place& place, std::string placeholder = {},
                        TextFieldMode mode = TextFieldMode::Text);

/// Children are centred and keep their sizes: give them `Place::Sized`.
StackLayout& AddRow(ParentRef parent, std::string name, const Place& place, float spacing = 40);
StackLayout& AddColumn(ParentRef parent, std::string name, const Place& place, float spacing = 40);
GridLayout& AddGrid(ParentRef parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing = {40, 40},
                    int columnCount = 0);

/// Its `Content()` spans the view across the axis, and takes its length from the layout group that you add to it.
ScrollView& AddScrollView(ParentRef parent, std::string name, const Place& place, Axis axis = Axis::Vertical);
/// A scroll view whose `Content()` is already a column or a row.
ScrollView& AddScrollList(ParentRef parent, std::string name, const Place& place, Axis axis = Axis::Vertical,
                          float spacing = 30);

} // namespace Brindle::Ui
