/*
 * Runs the open settings popup and its notification check box. Opening plays the animation; the
 * close button or the back key then starts a single closing sequence that saves locally, pushes to
 * the cloud if possible, and destroys the popup. The check box changes the same `UserData`
 * settings that this sequence saves, so its changes are written when the popup closes.
 */
#include "Hub/Ui/SettingsPopupScript.h"

#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"

namespace Brindle::Hub {

// Must run before the first `Update` or `Close`, as both use these pointers without a null check.
void SettingsPopupScript::Construct(UserData& userData, Analytics& analytics, ISettingsUserAppDataService& settings,
                                    SupportScreenScript& support) {
    _userData = &userData;
    _analytics = &analytics;
    _settings = &settings;
    _support = &support;
}

void SettingsPopupScript::OnEnable() {
    CloseButton.OnClick.Add(WhileEnabled(), this, &SettingsPopupScript::Close);
    _animator.Play(PopupAnimation::Open);
}

void SettingsPopupScript::Update() {
    if (!Input::KeyWentDown(Key::Escape)) {
        return;
    }
    // The back key closes what is in front: the support page, when the settings opened it.
    if (!_support->IsClosed()) {
        _support->Close();
    } else {
        Close();
    }
}

void SettingsPopupScript::Close() {
    // The exchange sets the flag and returns its old value, so only the first call gets through. A
    // second click or back key during the closing would otherwise save and destroy twice.
    if (!std::exchange(_isClosing, true)) {
        CloseAndSave();
    }
}

Task<> SettingsPopupScript::CloseAndSave() {
    CloseButton.SetInteractable(false);
    _animator.Play(PopupAnimation::Close);
    // The local flag first, so that a failing cloud can neither lose it nor keep the popup open.
    _userData->Settings.SaveSettingsData();
    // Without an initialized cloud service the push is skipped, and the local save alone holds the
    // change.
    if (_settings->Initialized()) {
        const Task<> push = _settings->PushChanges();
        // Waits for the push to end either way; the failure is examined and logged below, and the
        // closing goes on.
        co_await push.Settled();
        if (push.IsFailed()) {
            CDebug::LogError("Saving the settings failed: {}", Failures::Describe(push.Error()));
        }
    }
    // The delay starts after the push has ended, so a slow push keeps the popup's object alive for
    // longer than `DestroyDelaySeconds`.
    co_await Delay(DestroyDelaySeconds);
    Object().Destroy();
}

void PushNotificationStateScript::OnEnable() {
    _checkbox.OnValueChanged.Add(WhileEnabled(), this, &PushNotificationStateScript::SetNewNotificationState);
    SetCheckboxState();
}

void PushNotificationStateScript::SetCheckboxState() {
    // Set without notifying, because showing the stored value is not a choice of the user and must
    // not call `SetNewNotificationState`.
    _checkbox.SetIsOnWithoutNotify(_userData->Settings.IsPushNotificationsEnabled());
}

void PushNotificationStateScript::SetNewNotificationState(bool isOn) {
    _userData->Settings.EnablePushNotifications(isOn);
}

} // namespace Brindle::Hub
