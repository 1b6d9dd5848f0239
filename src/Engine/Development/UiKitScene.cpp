/*
 * Builds a demonstration screen of two panels whose controls either report to one status label or
 * drive each other. BuildUiKitScene makes the label first, because the helpers hand it to their
 * handlers, then fills the left panel with buttons and fields and the right one with gauges and
 * tiles. The spotlight comes last, as it needs a button that AddButtons has made. Handlers refer
 * to the controls themselves, not to copies.
 */
#include "Engine/Development/UiKitScene.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Masks.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"

namespace Brindle {
namespace {

void ReportClicks(Button& button, Label& status) {
    // The name is copied into the handler, so the report keeps the name the button had at this
    // moment. The label is captured by reference and must exist whenever the handler runs.
    button.OnClick.Add(status, [&status, name = button.Object().Name()] { status.SetText("Tapped " + name); });
}

void AddButtons(Ui::ParentRef column, Label& status) {
    auto& row = Ui::AddRow(column, "RoundButtons", Place::Sized({1100, 200}), 16);
    // Each icon name also serves as the object's name, so a tap reads "Tapped play".
    // BuildUiKitScene later finds one of these by the name "hint", so renaming it here means
    // changing it there. The first pair is spelled out to fix the list's type for the plain braces
    // after it.
    for (const auto& [icon, color] : {std::pair{"play", Palette::Leaf},
                                      {"pause", Palette::Sky},
                                      {"home", Palette::Violet},
                                      {"hint", Palette::Sun},
                                      {"close", Palette::Coral}}) {
        ReportClicks(Ui::AddIconButton(row, icon, Place::Sized(Ui::RoundButton), icon, color), status);
    }

    auto& wide = Ui::AddRow(column, "WideButtons", Place::Sized({1100, 170}), 20);
    ReportClicks(Ui::AddTextButton(wide, "Continue", Place::Sized({600, 170}), "Continue", Palette::Leaf, "next"),
                 status);
    Button& locked = Ui::AddTextButton(wide, "Locked", Place::Sized({460, 170}), "Locked", Palette::Coral);
    // The button starts disabled but still gets its click handler, so enabling it later is all it
    // takes to make it report.
    locked.SetInteractable(false);
    ReportClicks(locked, status);

    Toggle& unlock = Ui::AddToggle(column, "Unlock", Place::Sized({1060, 140}), "Unlock the red button");
    // The toggle's value is passed straight on as the interactable flag: on unlocks the button and
    // off locks it again.
    unlock.OnValueChanged.Add(&locked, &Button::SetInteractable);
}

void AddFields(Ui::ParentRef column, Label& status) {
    auto& name = Ui::AddTextField(column, "Name", Place::Sized({1060, 140}), "Your name");
    name.OnSubmit.Add(status, [&status](const std::string& text) { status.SetText("Hello, " + text); });
    // No submit handler is attached here, so a typed password never reaches the status line.
    Ui::AddTextField(column, "Password", Place::Sized({1060, 140}), "Password", TextFieldMode::Password);

    // The link's id, stars, is separate from the word it shows; the handler below reports the id
    // it receives.
    Label& links =
        Ui::AddLabel(column, "Links", Place::Sized({1060, 90}),
                     "<b>Rich</b> <#FF6B6B>text</color> with a <link=stars><u><#6C4FD8>link</color></u></link>");
    links.Object().AddComponent<LabelLinks>().OnLinkClicked.Add(
        status, [&status](const std::string& id) { status.SetText("Followed " + id); });
}

void AddGauges(Ui::ParentRef panel) {
    Slider& slider = Ui::AddSlider(panel, "Slider", Place::TopBand(140, {80, 90, 300, 0}));
    Slider& bar = Ui::AddProgressBar(panel, "Bar", Place::TopBand(60, {116, 240, 336, 0}));
    Image& ring = Ui::AddProgressRing(panel, "Ring", Place::TopRight({100, 105}, {190, 190}), Palette::Coral);
    // One slider drives both the bar and the ring, passing its value on unchanged.
    slider.OnValueChanged.Add(&bar, &Slider::SetValue);
    slider.OnValueChanged.Add(&ring, &Image::SetFillAmount);
    // Set after both handlers are attached, so that a change raised by this call reaches the bar
    // and the ring; placed earlier, it would miss them.
    slider.SetValue(0.35f);
}

void AddTiles(Ui::ParentRef panel, Label& status) {
    constexpr std::array Colors{Palette::Sky, Palette::Sun, Palette::Leaf, Palette::Coral, Palette::Violet};
    constexpr std::array Icons{"camera", "music", "bell", "cloud", "mail", "clock", "shop"};
    ScrollView& view = Ui::AddScrollView(panel, "Tiles", Place::Fill({60, 340, 60, 90}));
    // The tiles go into the view's content object, not the view itself.
    auto& grid = view.Content().Object().AddComponent<GridLayout>(Vec2(240, 250), Vec2(20, 20));
    for (size_t index = 0; index < 24; ++index) {
        // Colors repeat every 5 tiles and icons every 7, so a pairing would recur only after 35,
        // and all 24 tiles differ. Tile 7 takes color 7 % 5 = 2, Leaf, and icon 7 % 7 = 0, camera.
        Image& card = Ui::AddCard(grid, fmt::format("Tile{}", index), {}, Colors[index % Colors.size()]);
        Ui::AddImage(card, "Picture", Place::Fill({50, 40, 50, 64}), Icons[index % Icons.size()]);
        ReportClicks(card.Object().AddComponent<Button>(), status);
    }
}

/// Dims all but the two given pictures, until the first is tapped again.
void AddSpotlight(Scene& scene, Button& opener, const Image& other) {
    Image& dimmer = Ui::AddDimmer(Ui::AddCanvas(scene.Root(), "Spotlight", 1));
    dimmer.Object().AddComponent<HoleMask>().Holes = {HoleMask::Hole::Of(*opener.Background),
                                                      HoleMask::Hole::Of(other)};
    // Hidden at first, so the first tap on the opener shows it and the next hides it.
    dimmer.Object().SetActive(false);
    opener.OnClick.Add(dimmer, [&dimmer] {
        dimmer.Object().SetActive(!dimmer.Object().IsActive());
        // Put back to 0 on each tap, so a reopened dimmer fades in from clear instead of starting
        // where the last fade left it.
        dimmer.SetAlpha(0);
        Tweens::Fade(dimmer, 0.8f, 0.25f);
    });
}

} // namespace

void BuildUiKitScene(Scene& scene) {
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "UiKit");
    Ui::AddBackground(canvas, "ui/sky/night");
    Ui::AddBackground(canvas, "ui/sky/stars");
    UiRect& safe = Ui::AddSafeArea(canvas);
    // Made with empty text, because the title comes from a text key and not from a literal.
    Ui::AddTitle(safe, "Title", Place::TopBand(160, {300, 20}), {}, Palette::Paper)
        .SetTextKey("Localization/UiKit/Title");
    Label& status =
        Ui::AddLabel(safe, "Status", Place::BottomBand(110, 20), "Try the controls", Ui::BodyText, Palette::Sun);

    // Centers 660 to either side and widths of 1280 leave a gap of 40 between the panels: this one
    // ends at -660 + 640 = -20 and the other begins at 20.
    Image& left = Ui::AddPanel(safe, "Controls", Place::Center({-660, -30}, {1280, 1220}));
    auto& column = Ui::AddColumn(left, "Column", Place::Fill(Ui::PanelMargin), 26);
    AddButtons(column, status);
    AddFields(column, status);

    Image& right = Ui::AddPanel(safe, "Lists", Place::Center({660, -30}, {1280, 1220}));
    AddGauges(right);
    AddTiles(right, status);

    Button& help = Ui::AddIconButton(safe, "Help", Place::TopRight({30, 20}, Ui::SmallButton), "help", Palette::Paper);
    // The search starts at the column although the button sits a level deeper, in the RoundButtons
    // row. Its results are used unchecked, so AddButtons must already have made a "hint" object
    // with an Image.
    AddSpotlight(scene, help, *column.Object().Find("hint")->GetComponent<Image>());
}

} // namespace Brindle
