#pragma once

#include "Data/Local/SaveController.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class DebugConsoleScript;
class RecordStore;
} // namespace Brindle

namespace Brindle::Hub {

struct DebugConsoleSettings {
    bool IsDebugConsoleEnabled = true;

    static constexpr auto Fields() {
        return std::tuple{Field{"_isDebugConsoleEnabled", &DebugConsoleSettings::IsDebugConsoleEnabled}};
    }
};

/// Whether the QA console may be opened, kept across starts in the record "DebugConsoleSettings".
class DebugConsoleSettingsScriptableObject {
public:
    explicit DebugConsoleSettingsScriptableObject(RecordStore& store) : _settings(store, "DebugConsoleSettings") {}

    void Initialize() { Load(); }
    bool IsDebugConsoleEnabled() const { return _settings.SaveData.IsDebugConsoleEnabled; }
    /// Saved at once.
    void SetIsDebugConsoleEnabled(bool isEnabled);
    void Save() { _settings.Save(); }
    /// A new install has the console enabled.
    void Load();

private:
    SaveController<DebugConsoleSettings> _settings;
};

/// Lets the QA console's chord work, or not, as the saved switch says. It lives as long as the app.
class DebugConsoleSettingsScript final : public Component {
public:
    void Construct(RecordStore& store, DebugConsoleScript* console);

    bool IsDebugConsoleEnabled() const { return _setting->IsDebugConsoleEnabled(); }
    void UpdateConsoleVisibility();
    void SetVisibility(bool visibility);
    void SwitchVisibility();

private:
    void Awake() override;

    std::optional<DebugConsoleSettingsScriptableObject> _setting;
    DebugConsoleScript* _console = nullptr;
};

/// An unseen tap area: eleven taps within five seconds of the first switch the QA console on or off.
class EnableDebugConsoleButtonScript final : public Component {
public:
    static constexpr double WindowSeconds = 5;
    static constexpr int TapsToSwitch = 11;

    void Construct(DebugConsoleSettingsScript& debugConsoleSettingsScript);

    void OnPointerClick();

private:
    void OnAttach() override;
    void EndWindow();

    DebugConsoleSettingsScript* _debugConsoleSettingsScript = nullptr;
    Scope _window{this};
    bool _isWindowRunning = false;
    int _counter = 0;
};

} // namespace Brindle::Hub
