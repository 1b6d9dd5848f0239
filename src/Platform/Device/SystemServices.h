#pragma once

#include "Engine/Async/Task.h"

#include <string>

namespace Brindle {

class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class IScreenSleep {
public:
    virtual ~IScreenSleep() = default;

    virtual void KeepAwake() = 0;
    /// Lets the screen go dark again after the system's usual time.
    virtual void AllowSleep() = 0;
};

/// The system's browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual void OpenUrl(const std::string& url) = 0;
};

struct ShareRequest {
    std::string Url;
    std::string Subject;
    std::string Text;
    std::string Title;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// True when the link was shared.
    virtual Task<bool> Share(ShareRequest request) = 0;
};

/// The store's in-app review. Either step may fault.
class IReviewFlow {
public:
    virtual ~IReviewFlow() = default;

    virtual Task<> RequestReview() = 0;
    virtual Task<> LaunchReview() = 0;
};

/// The app's page in the system's settings.
class ISettingsPage {
public:
    virtual ~ISettingsPage() = default;

    /// Completes when the page closes.
    virtual Task<> OpenSettings() = 0;
    virtual bool AreNotificationsAllowed() const = 0;
};

} // namespace Brindle
