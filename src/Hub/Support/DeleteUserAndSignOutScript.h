#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class DebugConsoleScript;
class FirebaseAuthController;
class IAccounts;
class RecordStore;
class Scene;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

class DebugConsoleSettingsScript;

/// The QA panel: it deletes the account and everything stored on this device, or only signs out, and opens the QA
/// console. Control+Shift+Q opens it while the console is enabled, so that no child finds it.
class DeleteUserAndSignOutScript final : public Component {
public:
    explicit DeleteUserAndSignOutScript(SceneObject& panel) : _panel(panel) {}
    void Construct(FirebaseAuthController& auth, IAccounts& accounts, UserData& userData, RecordStore& store,
                   DebugConsoleSettingsScript* consoleSettings, DebugConsoleScript* console);

    void Show();
    void Hide();
    void StartDeleteAndSignOutProcess();
    /// The account goes first: if that fails, nothing on this device is lost.
    Task<> DeleteUserAndSignOut();
    void SignOut();
    void ShowQaConsole();
    void HideQaConsole();

private:
    void Update() override;
    void WipeLocalData();

    SceneObject& _panel;
    FirebaseAuthController* _auth = nullptr;
    IAccounts* _accounts = nullptr;
    UserData* _userData = nullptr;
    RecordStore* _store = nullptr;
    DebugConsoleSettingsScript* _consoleSettings = nullptr;
    DebugConsoleScript* _console = nullptr;
    Task<> _deletion;
};

/// The panel, hidden, on a canvas of its own.
DeleteUserAndSignOutScript& AddQaPanel(SceneObject& parent);

} // namespace Brindle::Hub
