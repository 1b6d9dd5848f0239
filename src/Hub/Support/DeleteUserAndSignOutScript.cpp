/*
 * Runs the QA panel: a key chord toggles it, and its buttons delete the account, sign out or open
 * the console. Deletion runs as a coroutine that goes from the account to the local data and then
 * to quitting, and a failure at the first step ends it there. The script lives on the canvas and
 * shows or hides a child object, the panel.
 */
#include "Hub/Support/DeleteUserAndSignOutScript.h"

#include "Data/Console/DebugConsoleScript.h"
#include "Data/Local/UserData.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Support/DebugConsoleSettings.h"
#include "Hub/Ui/HubOrder.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Storage/RecordStore.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {

// The console and its settings may be null and are checked where they are used; the other services
// are used unchecked, so they have to be set before any button is pressed.
void DeleteUserAndSignOutScript::Construct(FirebaseAuthController& auth, IAccounts& accounts, UserData& userData,
                                           RecordStore& store, DebugConsoleSettingsScript* consoleSettings,
                                           DebugConsoleScript* console) {
    _auth = &auth;
    _accounts = &accounts;
    _userData = &userData;
    _store = &store;
    _consoleSettings = consoleSettings;
    _console = console;
}

void DeleteUserAndSignOutScript::Update() {
    // Q has to go down in this very frame while the other two are already held, so holding the
    // chord toggles the panel once and not on every frame.
    const bool isChord = Input::KeyWentDown(Key::Q) && Input::IsKeyHeld(Key::Control) && Input::IsKeyHeld(Key::Shift);
    if (!isChord) {
        return;
    }
    // Closing is tried first and asks for no permission, so a panel left open can still be closed
    // after the console was disabled. With no settings object, the chord always opens it.
    if (_panel.IsActive()) {
        Hide();
    } else if (!_consoleSettings || _consoleSettings->IsDebugConsoleEnabled()) {
        Show();
    }
}

void DeleteUserAndSignOutScript::Show() {
    _panel.SetActive(true);
}

void DeleteUserAndSignOutScript::Hide() {
    _panel.SetActive(false);
}

void DeleteUserAndSignOutScript::StartDeleteAndSignOutProcess() {
    // A press during a running deletion is ignored. After a failed one the task is done too, so a
    // new press tries again.
    if (_deletion.IsDone()) {
        _deletion = DeleteUserAndSignOut();
    }
}

Task<> DeleteUserAndSignOutScript::DeleteUserAndSignOut() {
    const Task<> deletion = _accounts->DeleteCurrentUser();
    // Waits for the end, good or bad, so that a failure is handled by the branch below and the
    // wipe is skipped.
    co_await deletion.Settled();
    if (deletion.IsFailed()) {
        CDebug::LogError("Deleting the account failed, so nothing was wiped: {}", Failures::Describe(deletion.Error()));
        co_return;
    }
    // The deletion signs out too, and the controller hears of it on a later frame. A second sign-out before then would
    // write to the deleted user. The sign-out writes the hub's section, so the wipe comes after it.
    co_await WaitUntil(this, [this] { return !_auth->CurrentUser(); });
    WipeLocalData();
    Application::RequestQuit();
}

// Unlike the deletion, this leaves the stored records where they are.
void DeleteUserAndSignOutScript::SignOut() {
    _auth->SignOut();
    Application::RequestQuit();
}

void DeleteUserAndSignOutScript::WipeLocalData() {
    _userData->EraseUserData();
    _store->DeleteAll();
}

void DeleteUserAndSignOutScript::ShowQaConsole() {
    if (_console && !_console->IsOpen()) {
        _console->Open();
    }
}

void DeleteUserAndSignOutScript::HideQaConsole() {
    if (_console && _console->IsOpen()) {
        _console->Close();
    }
}

DeleteUserAndSignOutScript& AddQaPanel(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "QaPanel", HubOrder::QaPanel);
    UiRect& panel = Ui::AddBox(canvas, "QaPanelView");
    Ui::AddDimmer(panel);
    Image& sheet = Ui::AddPanel(panel, "QaSheet", Place::Center({1600, 1150}));
    Ui::AddTitle(sheet, "QaTitle", Place::TopBand(150, {Ui::PanelMargin, 70}), "QA");
    StackLayout& column = Ui::AddColumn(sheet, "QaActions", Place::Fill({Ui::PanelMargin, 250, Ui::PanelMargin, 90}));
    // The script goes on the canvas, not on the panel it hides: on an inactive object it would get
    // no updates, and the chord could never open the panel.
    auto& script = canvas.Object().AddComponent<DeleteUserAndSignOutScript>(panel.Object());
    const Vec2 size{1150, 170};
    Ui::AddTextButton(column, "QaDeleteAndSignOut", Place::Sized(size), "Delete and sign out", Palette::Coral, "trash")
        .OnClick.Add(&script, &DeleteUserAndSignOutScript::StartDeleteAndSignOutProcess);
    Ui::AddTextButton(column, "QaSignOut", Place::Sized(size), "Sign out", Palette::Sky, "account")
        .OnClick.Add(&script, &DeleteUserAndSignOutScript::SignOut);
    Ui::AddTextButton(column, "QaOpenConsole", Place::Sized(size), "Open QA console", Palette::Violet, "settings")
        .OnClick.Add(&script, &DeleteUserAndSignOutScript::ShowQaConsole);
    Ui::AddIconButton(sheet, "QaExit", Place::TopRight({-50, -50}, Ui::RoundButton), "close", Palette::Coral)
        .OnClick.Add(&script, &DeleteUserAndSignOutScript::Hide);
    panel.Object().SetActive(false);
    return script;
}

} // namespace Brindle::Hub
