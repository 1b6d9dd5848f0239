/*
 * Builds the list of knobs that the console shows and keeps the values that testers enter. Options
 * write to this object's fields and actions read them when pressed, so a tester first sets
 * MazeLevel and then presses SetLevelMaze. Options with an apply function, such as ShowFpsMeter,
 * take effect at once. OnOptionChanged tells text fields to read their value again.
 */
#include "Data/Console/Knobset.h"

#include "Data/Console/DebugConsoleCommandsScript.h"
#include "Engine/Core/Application.h"

#include <algorithm>

namespace Brindle {

namespace {
// Shared by the option and MoveSnapshotPointer, because fields match the event by this name.
constexpr char SnapshotNameOption[] = "SnapshotName";
} // namespace

// The knob's functions hold a reference to value, so it has to outlive them; the options below
// pass fields of this object.
template <class T>
Knob Knobset::Option(std::string name, T& value, std::function<void(T)> apply, OptionChange change) {
    const auto set = [this, name, &value, apply, change](T newValue) {
        // The exchange comes first, so the value is stored in either mode. Setting MazeLevel from
        // 3 to 3 stops here, whereas setting BoostReminderDelay to its old value still raises the
        // event.
        if (std::exchange(value, newValue) != newValue || change == OptionChange::Always) {
            if (apply) {
                apply(newValue);
            }
            OnOptionChanged.Invoke(name);
        }
    };
    return {name, KnobOption<T>{[&value] { return value; }, set}};
}

Knob Knobset::TargetFrameRateOption() {
    static constexpr char Name[] = "TargetFrameRate";
    const auto set = [this](int framesPerSecond) {
        // Zero and negative input becomes 1. The event then makes the field show the rate that
        // Application reports.
        Application::SetTargetFrameRate(std::max(framesPerSecond, 1));
        OnOptionChanged.Invoke(Name);
    };
    return {Name, KnobOption<int>{Application::TargetFrameRate, set}};
}

std::vector<Knob> Knobset::Members() {
    return {
        {"GetUserId", [this] { _commands.GetUserId(); }},
        {"GetReferralId", [this] { _commands.GetReferralId(); }},
        {"GetDeviceId", [this] { _commands.GetDeviceId(); }},
        {"GetDeviceTemperature", [this] { _commands.GetDeviceTemperature(); }},
        {"CallReview", [this] { _commands.CallReview(); }},
        Option<bool>("ShowFpsMeter", _showsFpsMeter, [this](bool isShown) { _commands.ShowFpsMeter(isShown); }),
        TargetFrameRateOption(),

        Option("MazeLevel", _mazeLevel, {}, OptionChange::WhenDifferent),
        {"SetLevelMaze", [this] { _commands.SetLevelMaze(_mazeLevel); }},
        Option("BoostReminderDelay", _boostReminderDelay),
        {"SetRunnerBoostDelay", [this] { _commands.SetRunnerBoostDelay(_boostReminderDelay); }},
        {"FinishMaze", [this] { _commands.FinishMaze(); }},

        Option<bool>("RecordSessionsSnapshots", _recordsSnapshots,
                     [this](bool isOn) { _commands.SetSessionsSnapshotsEnabled(isOn); }),
        Option("SnapshotData", _snapshotData),
        {"LoadSnapshotFromString",
         [this] {
             if (!_snapshotData.empty()) {
                 _commands.LoadSnapshotFromString(_snapshotData);
             }
         }},
        {"DecreaseSnapshotPointer", [this] { MoveSnapshotPointer(-1); }},
        {"IncreaseSnapshotPointer", [this] { MoveSnapshotPointer(1); }},
        Option(SnapshotNameOption, _snapshotName),
        {"LoadSnapshot", [this] { _commands.LoadSnapshot(_snapshotName); }},
        {"GetSnapshotToBuffer", [this] { _commands.GetSnapshotToClipBoard(_snapshotName); }},
        {"DeleteSnapshot", [this] { _commands.DeleteSnapshot(_snapshotName); }},

        {"DeleteCachedAbConfigs", [this] { _commands.DeleteCachedAbConfigs(); }},
        {"ThrowException", [this] { _commands.ThrowException(); }},
        {"SignOut", [this] { _commands.SignOut(); }},
        {"SignOutAndDelete", [this] { _commands.SignOutAndDelete(); }},
    };
}

void Knobset::MoveSnapshotPointer(int step) {
    // The index starts at -1, so the first increase picks snapshot 0. An index outside the list is
    // kept, and GetSnapshotNameById turns it into a placeholder name.
    _snapshotIndex += step;
    _snapshotName = _commands.GetSnapshotNameById(_snapshotIndex);
    OnOptionChanged.Invoke(SnapshotNameOption);
}

} // namespace Brindle
