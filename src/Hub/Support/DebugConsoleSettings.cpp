/*
 * Keeps one saved flag and carries it to the console's trigger. A run of taps reaches
 * SwitchVisibility, which saves the inverted flag and then copies it to the console. Construct has
 * to come before Awake, since Awake loads through the object made there.
 */
#include "Hub/Support/DebugConsoleSettings.h"

#include "Data/Console/DebugConsoleScript.h"
#include "Engine/Async/Waits.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Storage/RecordStore.h"

namespace Brindle::Hub {

void DebugConsoleSettingsScriptableObject::SetIsDebugConsoleEnabled(bool isEnabled) {
    _settings.SaveData.IsDebugConsoleEnabled = isEnabled;
    Save();
}

void DebugConsoleSettingsScriptableObject::Load() {
    _settings.Load();
}

void DebugConsoleSettingsScript::Construct(RecordStore& store, DebugConsoleScript* console) {
    _setting.emplace(store);
    _console = console;
}

void DebugConsoleSettingsScript::Awake() {
    // Loading comes first, or the console would get the default instead of the saved flag.
    _setting->Initialize();
    UpdateConsoleVisibility();
}

void DebugConsoleSettingsScript::UpdateConsoleVisibility() {
    if (_console) {
        _console->IsTriggerEnabled = _setting->IsDebugConsoleEnabled();
    }
}

void DebugConsoleSettingsScript::SetVisibility(bool visibility) {
    _setting->SetIsDebugConsoleEnabled(visibility);
    UpdateConsoleVisibility();
}

void DebugConsoleSettingsScript::SwitchVisibility() {
    SetVisibility(!_setting->IsDebugConsoleEnabled());
}

void EnableDebugConsoleButtonScript::Construct(DebugConsoleSettingsScript& debugConsoleSettingsScript) {
    _debugConsoleSettingsScript = &debugConsoleSettingsScript;
}

void EnableDebugConsoleButtonScript::OnAttach() {
    Object().GetOrAddComponent<PointerArea>().OnClick.Add(this, &EnableDebugConsoleButtonScript::OnPointerClick);
}

void EnableDebugConsoleButtonScript::OnPointerClick() {
    ++_counter;
    // Only the first tap starts the timer; later ones just count. With a first tap at 10 s, the
    // count is judged at 15 s, even if the eleventh came at 12 s.
    if (!std::exchange(_isWindowRunning, true)) {
        After(_window, WindowSeconds, [this] { EndWindow(); });
    }
}

void EnableDebugConsoleButtonScript::EndWindow() {
    // Judged once per window, so 22 taps in it switch once, not back again.
    if (_counter >= TapsToSwitch) {
        _debugConsoleSettingsScript->SwitchVisibility();
    }
    _counter = 0;
    _isWindowRunning = false;
}

} // namespace Brindle::Hub
