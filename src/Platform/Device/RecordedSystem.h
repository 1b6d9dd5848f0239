#pragma once

#include "Platform/Device/Permissions.h"
#include "Platform/Device/SystemServices.h"

#include <vector>

namespace Brindle {

/// Stands in for the system's services: it shows nothing, notes each call and answers on the next frame as it is told.
/// Whoever has a real one, such as a dialog or the desktop's clipboard, unbinds that interface and binds its own.
class RecordedSystem final : public Owner,
                             public IClipboard,
                             public IScreenSleep,
                             public IUrlOpener,
                             public IShareSheet,
                             public IReviewFlow,
                             public ISettingsPage,
                             public IPermissionPrompt {
public:
    explicit RecordedSystem(Permissions& permissions) : _permissions(permissions) {}

    std::string Text() const override { return _clipboard; }
    void SetText(const std::string& text) override { _clipboard = text; }
    void KeepAwake() override { IsKeptAwake = true; }
    void AllowSleep() override { IsKeptAwake = false; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    Task<bool> Share(ShareRequest request) override;
    Task<> RequestReview() override;
    Task<> LaunchReview() override;
    Task<> OpenSettings() override;
    bool AreNotificationsAllowed() const override { return AllowsNotifications; }
    Task<> Ask(PermissionType type) override;

    // The answers.
    PermissionState PermissionAnswer = PermissionState::Granted;
    bool AllowsNotifications = true;
    bool CompletesSharing = true;
    bool FailsReview = false;

    // The calls.
    bool IsKeptAwake = false;
    std::vector<std::string> OpenedUrls;
    std::vector<ShareRequest> Shares;
    std::vector<PermissionType> AskedPermissions;
    int ReviewsLaunched = 0;
    int SettingsOpened = 0;

private:
    Permissions& _permissions;
    std::string _clipboard;
};

} // namespace Brindle
