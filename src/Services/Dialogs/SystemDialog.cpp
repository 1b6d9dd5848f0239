/*
 * Builds a panel that grows as rows are added and reports one integer when it closes. Open makes
 * the canvas, the badge and the heading; the caller then adds rows and awaits the choice. Buttons
 * and the Escape key both end in Close, which destroys the dialog and completes the result. The
 * running height is shared by all rows: it places the next one and sizes the panel.
 */
#include "Services/Dialogs/SystemDialog.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/UiKit.h"
#include "Services/Dialogs/SortingOrders.h"

namespace Brindle {

namespace {

constexpr float PanelWidth = 1560;
constexpr float RowWidth = 1300;
constexpr float RowGap = 26;
constexpr float BadgeSize = 230;

} // namespace

SystemDialog& SystemDialog::Open(SceneObject& parent, std::string name, std::string_view icon, std::string title) {
    Canvas& canvas = Ui::AddCanvas(parent, std::move(name), ServicesSortingOrder::SystemDialog);
    auto& dialog = canvas.Object().AddComponent<SystemDialog>();
    Ui::AddDimmer(canvas);
    // The panel starts with no height, and AddRow gives it one, first for the heading below.
    Image& panel = Ui::AddPanel(canvas, "Panel", Place::Center({0, -BadgeSize / 4}, {PanelWidth, 0}));
    Image& rim =
        Ui::AddPlate(panel, "Rim", Place::Top({0, -BadgeSize / 2}, Vec2(BadgeSize)), Palette::Paper, BadgeSize / 2);
    Ui::AddImage(Ui::AddPlate(rim, "Badge", Place::Fill(14), Palette::Violet, BadgeSize / 2), "Icon", Place::Fill(38),
                 icon);
    // From makes 0.85 the scale it starts at, and real time keeps the motion independent of the
    // game's clock.
    Tweens::Scale(panel.Object(), 0.85f, 0.22f).From().SetEase(Ease::OutBack).SetTimeBase(TimeBase::Real);

    // Has to be set before the first AddRow, which puts its row into this box.
    dialog._panel = &panel.Box();
    // Half of the badge hangs over the panel's top edge, so the rows begin below its other half:
    // 230 / 2 + 26 = 141.
    dialog._usedHeight = BadgeSize / 2 + RowGap;
    Ui::AddTitle(dialog.AddRow("Heading", 150), "Title", Place::Fill(), std::move(title)).SetFontSize(88);
    return dialog;
}

UiRect& SystemDialog::AddRow(std::string name, float height) {
    UiRect& row = Ui::AddBox(*_panel, std::move(name), Place::Top({0, _usedHeight}, {RowWidth, height}));
    // After the heading, 141 + 150 + 26 puts the next row at 317.
    _usedHeight += height + RowGap;
    _panel->SetSize({PanelWidth, _usedHeight + Ui::PanelMargin});
    return row;
}

void SystemDialog::AddText(std::string text) {
    Ui::AddLabel(AddRow("Words", 200), "Text", Place::Fill(), std::move(text));
}

void SystemDialog::AddChoice(std::string name, std::string caption, Color color, int choice) {
    constexpr Vec2 Size{860, Ui::WideButton.y};
    CloseOnClick(
        Ui::AddTextButton(AddRow("Choice", Size.y), std::move(name), Place::Center(Size), std::move(caption), color),
        choice);
}

void SystemDialog::CloseOnClick(Button& button, int choice) {
    button.OnClick.Add(this, [this, choice] { Close(choice); });
}

void SystemDialog::Update() {
    if (Input::KeyWentDown(Key::Escape)) {
        Close(Dismissed);
    }
}

void SystemDialog::Close(int choice) {
    // The source is copied first, because destroying the object may end the member's life. The
    // result is set last, so that whoever awaits it goes on after the dialog has been told to go.
    const TaskSource<int> source = _choice;
    Object().Destroy();
    source.SetResult(choice);
}

} // namespace Brindle
