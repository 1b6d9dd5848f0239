/*
 * Draws the system's dialogs inside the app. Each one is opened as a SystemDialog, filled with
 * rows and buttons, and awaited for a single integer that tells which button closed it. The
 * permission prompt and the settings switches write to the same permission states, so a change
 * made in one is seen by the other when it next opens. The notifications switch is kept in the
 * preferences instead.
 */
#include "Services/Dialogs/LocalDialogsScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Text.h"
#include "Engine/Ui/Localization.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Platform/Storage/Preferences.h"
#include "Services/Dialogs/SystemDialog.h"

namespace Brindle {

namespace {

constexpr char NotificationsPreference[] = "notifications_allowed";
constexpr int MostStars = 5;

std::string Words(std::string_view key) {
    // Captions share one prefix: the key "allow" is looked up as "Localization/system.allow".
    return Localization::Translate(fmt::format("Localization/system.{}", key));
}

/// Names the permission's icon and its texts.
std::string KeyOf(PermissionType type) {
    // The lower-case name does several jobs: "microphone" is the icon, the caption key of the
    // settings switch and, as "ask-microphone", the key of the prompt's title.
    return ToLower(EnumName(type));
}

Toggle& AddSwitch(SystemDialog& page, std::string name, std::string_view key, std::string_view icon) {
    Image& plate =
        Ui::AddPlate(page.AddRow("Switch", 170), "Plate", Place::Fill({170, 0}), Palette::Violet.WithAlpha(0.1f));
    Ui::AddImage(plate, "Icon", Place::Right({50, 0}, {110, 110}), icon, Palette::Violet);
    return Ui::AddToggle(plate, std::move(name), Place::Fill({20, 0}), Words(key));
}

} // namespace

void LocalDialogsScript::Construct(Permissions& permissions, Preferences& preferences, IClipboard& clipboard) {
    _permissions = &permissions;
    _preferences = &preferences;
    _clipboard = &clipboard;
}

Task<> LocalDialogsScript::Ask(PermissionType type) {
    using enum PermissionState;
    // Only Denied leads to a prompt. A granted permission needs none, and NeverAskAgain records
    // that the user wants none.
    if (_permissions->State(type) != Denied) {
        // Even without a dialog the task ends a frame later, so a caller does not go on within the
        // same call.
        co_await NextFrame();
        co_return;
    }
    auto& dialog = SystemDialog::Open(Object(), "PermissionDialog", KeyOf(type), Words("ask-" + KeyOf(type)));
    // The states travel through the dialog as integers and are cast back below. None of them may
    // equal Dismissed, or picking it would change nothing.
    dialog.AddChoice("Grant", Words("allow"), Palette::Leaf, static_cast<int>(Granted));
    dialog.AddChoice("Deny", Words("deny"), Palette::Coral, static_cast<int>(Denied));
    dialog.AddChoice("NeverAskAgain", Words("never-ask"), Palette::Grey, static_cast<int>(NeverAskAgain));
    // A dismissed prompt leaves the state at Denied, so the next request asks again.
    if (const int choice = co_await dialog.Choice(); choice != SystemDialog::Dismissed) {
        _permissions->SetState(type, static_cast<PermissionState>(choice));
    }
}

Task<> LocalDialogsScript::OpenSettings() {
    auto& page = SystemDialog::Open(Object(), "SettingsPage", "settings", Words("settings"));
    AddPermissionSwitch(page, PermissionType::Microphone);
    AddPermissionSwitch(page, PermissionType::Camera);
    Toggle& notifications = AddSwitch(page, "Notifications", "notifications", "bell");
    // The stored value is shown without a notice and before the listener is added, so that opening
    // the page does not count as a change by the user.
    notifications.SetIsOnWithoutNotify(AreNotificationsAllowed());
    notifications.OnValueChanged.Add(this, [this](bool isOn) { _preferences->SetInt(NotificationsPreference, isOn); });
    // The switches take effect as they are flipped, so there is nothing to save or undo here, and
    // this button ends the page with the same result as the Escape key.
    page.AddChoice("Done", Words("done"), Palette::Leaf, SystemDialog::Dismissed);
    return page.Choice();
}

bool LocalDialogsScript::AreNotificationsAllowed() const {
    // With nothing stored the default of 1 applies: notifications are allowed until the user
    // switches them off.
    return _preferences->GetInt(NotificationsPreference, 1) == 1;
}

// The request is taken by value because its link is read after the wait, when the caller's own
// object may be gone.
Task<bool> LocalDialogsScript::Share(ShareRequest request) {
    // Has to differ from Dismissed, since this number alone tells a copied link from a closed
    // sheet.
    constexpr int Copy = 1;
    auto& sheet = SystemDialog::Open(Object(), "ShareSheet", "mail", request.Title);
    sheet.AddText(request.Text);
    Image& field = Ui::AddPlate(sheet.AddRow("Link", 130), "Plate", Place::Fill(), Palette::Violet.WithAlpha(0.1f));
    // Plain markup shows the address as it is, so that characters in it are not read as formatting
    // tags.
    Ui::AddLabel(field, "Url", Place::Fill({40, 10}), request.Url, Ui::SmallText, Palette::Violet).EditStyle().Markup =
        TextMarkup::Plain;
    sheet.AddChoice("CopyLink", Words("copy-link"), Palette::Leaf, Copy);
    sheet.AddChoice("NotNow", Words("not-now"), Palette::Grey, SystemDialog::Dismissed);
    const bool isShared = co_await sheet.Choice() == Copy;
    if (isShared) {
        _clipboard->SetText(request.Url);
    }
    co_return isShared;
}

Task<> LocalDialogsScript::LaunchReview() {
    auto& dialog = SystemDialog::Open(Object(), "ReviewDialog", "ui/star_filled", Words("review"));
    StackLayout& stars = Ui::AddRow(dialog.AddRow("Rating", 260), "Stars", Place::Fill(), 30);
    // Counting from 1 makes each star's choice the rating itself: the third star closes the dialog
    // with 3.
    for (int count = 1; count <= MostStars; ++count) {
        dialog.CloseOnClick(
            Ui::AddImageButton(stars, fmt::format("Star{}", count), Place::Sized({210, 210}), "ui/star_filled"), count);
    }
    dialog.AddChoice("NotNow", Words("not-now"), Palette::Grey, SystemDialog::Dismissed);
    if (const int rating = co_await dialog.Choice(); rating != SystemDialog::Dismissed) {
        PlaySound("ui/star_pop");
        CDebug::Log("Rated with {} of {} stars", rating, MostStars);
    }
}

void LocalDialogsScript::AddPermissionSwitch(SystemDialog& page, PermissionType type) {
    Toggle& toggle = AddSwitch(page, std::string(EnumName(type)), KeyOf(type), KeyOf(type));
    toggle.SetIsOnWithoutNotify(_permissions->IsGranted(type));
    // Switching off stores Denied, not NeverAskAgain. Flipping a switch on and off again thus
    // makes a permission that was never to be asked for open to prompts once more.
    toggle.OnValueChanged.Add(this, [this, type](bool isOn) {
        _permissions->SetState(type, isOn ? PermissionState::Granted : PermissionState::Denied);
    });
}

} // namespace Brindle
