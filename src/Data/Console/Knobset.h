#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <variant>
#include <vector>

namespace Brindle {

class DebugConsoleCommandsScript;

/// A value that a tester can edit.
template <class T>
struct KnobOption {
    std::function<T()> Get;
    std::function<void(T)> Set;
};

using KnobAction = std::function<void()>;

struct Knob {
    std::string Name;
    std::variant<KnobAction, KnobOption<bool>, KnobOption<int>, KnobOption<float>, KnobOption<std::string>> Kind;
};

/// A tester may set an option to its value again to apply it once more; only the maze level keeps still then.
enum class OptionChange { Always, WhenDifferent };

/// What the QA console offers: actions, and the options that feed them.
class Knobset {
public:
    explicit Knobset(DebugConsoleCommandsScript& commands) : _commands(commands) {}

    /// In the order in which they are shown. They refer to this object.
    std::vector<Knob> Members();

    /// Carries the option's name.
    Event<std::string> OnOptionChanged;

private:
    template <class T>
    Knob Option(std::string name, T& value, std::function<void(T)> apply = {},
                OptionChange change = OptionChange::Always);
    Knob TargetFrameRateOption();
    void MoveSnapshotPointer(int step);

    DebugConsoleCommandsScript& _commands;
    int _mazeLevel = 0;
    bool _showsFpsMeter = false;
    float _boostReminderDelay = 0;
    bool _recordsSnapshots = false;
    std::string _snapshotData;
    int _snapshotIndex = -1;
    std::string _snapshotName = "Invalid -1";
};

} // namespace Brindle
