#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class Analytics;
class Animator;
class Button;
class ISettingsUserAppDataService;
class SupportScreenScript;
class Toggle;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

/// The settings, made anew each time they are opened. The switches save themselves as they change; the close saves
/// everything once more, the notification flag included, and then removes the popup.
class SettingsPopupScript final : public Component {
public:
    static constexpr double DestroyDelaySeconds = 0.5;

    SettingsPopupScript(Button& closeButton, Animator& animator) : CloseButton(closeButton), _animator(animator) {}
    void Construct(UserData& userData, Analytics& analytics, ISettingsUserAppDataService& settings,
                   SupportScreenScript& support);

    void Close();

    Button& CloseButton;

private:
    void OnEnable() override;
    void Update() override;
    Task<> CloseAndSave();

    Animator& _animator;
    UserData* _userData = nullptr;
    Analytics* _analytics = nullptr;
    ISettingsUserAppDataService* _settings = nullptr;
    /// Opened from here, over the settings.
    SupportScreenScript* _support = nullptr;
    bool _isClosing = false;
};

/// The notification check box of the settings. The flag is kept in memory until the settings close.
class PushNotificationStateScript final : public Component {
public:
    explicit PushNotificationStateScript(Toggle& checkbox) : _checkbox(checkbox) {}
    void Construct(UserData& userData) { _userData = &userData; }

    void SetCheckboxState();
    void SetNewNotificationState(bool isOn);

private:
    void OnEnable() override;

    Toggle& _checkbox;
    UserData* _userData = nullptr;
};

} // namespace Brindle::Hub
