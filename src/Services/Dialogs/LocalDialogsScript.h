#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Device/Permissions.h"
#include "Platform/Device/SystemServices.h"

namespace Brindle {

class Preferences;
class SystemDialog;

/// Shows, inside the app, the dialogs that a desktop lacks: the permission prompt, the app's settings page, the share
/// sheet and the review flow. Nothing that is entered in them leaves the machine.
class LocalDialogsScript final : public Component,
                                 public IPermissionPrompt,
                                 public ISettingsPage,
                                 public IShareSheet,
                                 public IReviewFlow {
public:
    void Construct(Permissions& permissions, Preferences& preferences, IClipboard& clipboard);

    Task<> Ask(PermissionType type) override;
    Task<> OpenSettings() override;
    bool AreNotificationsAllowed() const override;
    /// Sharing puts the link on the clipboard.
    Task<bool> Share(ShareRequest request) override;
    Task<> RequestReview() override { return {}; }
    Task<> LaunchReview() override;

private:
    void AddPermissionSwitch(SystemDialog& page, PermissionType type);

    Permissions* _permissions = nullptr;
    Preferences* _preferences = nullptr;
    IClipboard* _clipboard = nullptr;
};

} // namespace Brindle
