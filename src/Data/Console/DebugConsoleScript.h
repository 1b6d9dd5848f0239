#pragma once

#include "Data/Console/Knobset.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

/// The QA console. Only Control+Shift+D opens it, so that no child finds it by tapping.
class DebugConsoleScript final : public Component {
public:
    explicit DebugConsoleScript(DebugConsoleCommandsScript& commands) : _knobset(commands) {}

    /// Whether the chord opens the console.
    bool IsTriggerEnabled = true;

    bool IsOpen() const { return static_cast<bool>(_canvas); }
    /// For the hub's QA panel, which opens it without the chord.
    void Open();
    void Close();

private:
    void Update() override;

    Knobset _knobset;
    Handle<SceneObject> _canvas;
};

} // namespace Brindle
