/*
 * Builds the QA console's canvas when it opens and destroys it when it closes. Open asks the knob
 * set for its members each time and has KnobBuilder make a control for each. The entered values
 * live in the knob set, not in the controls, so they survive closing. Edits go through an option's
 * Set, and OnOptionChanged brings changes made elsewhere back into the text fields.
 */
#include "Data/Console/DebugConsoleScript.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/UiKit.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

constexpr int SortingOrder = 9000;
constexpr Vec2 PanelSize{2500, 1460};
constexpr Vec2 CellSize{1120, 150};
// The caption's share of a row: 0.4 of 1120 is 448, which leaves 672 for the field, before insets.
constexpr float FieldStart = 0.4f;

/// Makes the control of one knob in a grid.
struct KnobBuilder {
    SceneObject& Grid;
    Knobset& Knobs;
    std::string Name;

    // std::visit picks the overload from the knob's kind. Handlers keep copies of the knob's name
    // and functions, because this builder and the list of knobs are gone once Open has finished.
    void operator()(const KnobAction& action) const {
        Button& button = Ui::AddTextButton(Grid, Name, Place::Sized(CellSize), Name,
                                           Name.starts_with("SignOut") ? Palette::Coral : Palette::Violet);
        button.OnClick.Add(button, [action] { Failures::Guard(action); });
    }

    void operator()(const KnobOption<bool>& option) const {
        Toggle& toggle = Ui::AddToggle(Grid, Name, Place::Sized(CellSize), Name);
        // Shows the stored value without raising OnValueChanged, so that opening the console
        // applies nothing.
        toggle.SetIsOnWithoutNotify(option.Get());
        toggle.OnValueChanged.Add(toggle, option.Set);
    }

    template <class T>
    void operator()(const KnobOption<T>& option) const {
        UiRect& row = Ui::AddBox(Grid, Name + "Row", Place::Sized(CellSize));
        Ui::AddLabel(row, "Caption", Place::Between({0, 0}, {FieldStart, 1}, {10, 45}), Name, Ui::SmallText)
            .Align(HorizontalAlignment::Left);
        TextField& field = Ui::AddTextField(row, Name, Place::Between({FieldStart, 0}, {1, 1}, {0, 10}));
        const auto show = [&field, option] { field.SetText(fmt::format("{}", option.Get())); };
        show();

        // Input that does not parse, or a float that is not finite, never reaches Set, and show
        // puts the stored value back. Typing "abc" into MazeLevel while it is 3 shows 3 again.
        field.OnEndEdit.Add(field, [option, show](const std::string& text) {
            if constexpr (std::is_same_v<T, std::string>) {
                option.Set(text);
            } else if (const std::optional<T> number = ParseNumber<T>(Trim(text)); number && std::isfinite(*number)) {
                option.Set(*number);
            }
            show();
        });
        // Needed for changes that did not come from this field, such as SnapshotName after the
        // snapshot pointer moves.
        Knobs.OnOptionChanged.Add(field, [name = Name, show](const std::string& changed) {
            if (changed == name) {
                show();
            }
        });
    }
};

/// Most commands answer only in the log, so its last line is shown, without the time and the caller.
void AddLastLogLine(Image& panel) {
    Label& line = Ui::AddLabel(panel, "LastLogLine", Place::BottomBand(110, {Ui::PanelMargin, 80}), {}, Ui::SmallText);
    Log::OnLine().Add(line, [&line](LogLevel, std::string_view text) {
        constexpr std::string_view StampEnd = "</b>: ";
        const size_t stamp = text.find(StampEnd);
        line.SetText(std::string(stamp == std::string_view::npos ? text : text.substr(stamp + StampEnd.size())));
    });
}

} // namespace

void DebugConsoleScript::Update() {
    // D has to go down in this frame, so holding the chord does not toggle the console again and
    // again. IsTriggerEnabled guards opening only: an open console still closes by the chord.
    if (!Input::KeyWentDown(Key::D) || !Input::IsKeyHeld(Key::Control) || !Input::IsKeyHeld(Key::Shift)) {
        return;
    }
    if (IsOpen()) {
        Close();
    } else if (IsTriggerEnabled) {
        Open();
    }
}

void DebugConsoleScript::Open() {
    Canvas& canvas = Ui::AddCanvas(Object(), "Canvas", SortingOrder);
    _canvas = canvas.Object();
    Ui::AddDimmer(canvas);
    Image& panel = Ui::AddPanel(canvas, "Panel", Place::Center(PanelSize));
    Ui::AddTitle(panel, "Title", Place::TopBand(150, {300, 60}), "QA console");
    Ui::AddIconButton(panel, "CloseConsole", Place::TopRight({80, 65}, Ui::SmallButton), "close", Palette::Coral)
        .OnClick.Add(this, &DebugConsoleScript::Close);
    AddLastLogLine(panel);

    SceneObject& grid =
        Ui::AddScrollView(panel, "Knobs", Place::Fill({Ui::PanelMargin, 230, Ui::PanelMargin, 200})).Content().Object();
    grid.AddComponent<GridLayout>(CellSize, Vec2(40, 16), 2);
    for (const Knob& knob : _knobset.Members()) {
        std::visit(KnobBuilder{grid, _knobset, knob.Name}, knob.Kind);
    }
}

void DebugConsoleScript::Close() {
    // Call this only while the console is open: the handle is dereferenced here, and it is the one
    // that IsOpen tests.
    _canvas->Destroy();
}

} // namespace Brindle
