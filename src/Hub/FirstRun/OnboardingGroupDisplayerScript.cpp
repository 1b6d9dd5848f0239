/*
 * Runs the slides of the first start, from choosing their source to reporting that they are done.
 * Initialize tries the remote slides, falls back to the built-in ones, then fades the panel in.
 * The slides reach the notification handlers through named actions, and moving on passes through
 * NextSlide, which logs the step before the base class changes the page. Close hides the panel and
 * announces completion once per Initialize. The services are plain pointers that start null, so
 * Construct must run before any of this, and the services must outlive the script.
 */
#include "Hub/FirstRun/OnboardingGroupDisplayerScript.h"

#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Data/Local/UserData.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Animations/AnimationScripts.h"
#include "Foundation/UI/NightSky.h"
#include "Hub/Ui/HubOrder.h"
#include "Platform/Device/SystemServices.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle::Hub {

namespace OnboardingAnalyticsEvents {
inline constexpr char OnboardingShown[] = "onboarding_shown";
inline constexpr char NumberOfStepsParam[] = "number_of_steps";
inline constexpr char NextBtnTapped[] = "onboarding_next_btn_tapped";
inline constexpr char StepNumberParam[] = "onboarding_step_number";
inline constexpr char NotificationsPermissionSkipped[] = "notifications_permission_skipped";
inline constexpr char NotificationsPermissionGranted[] = "notification_permission_granted";
inline constexpr char NotificationsPermissionDeclined[] = "notification_permission _declined";
inline constexpr char NotificationsPermissionAllowTapped[] = "notification_permission_allow_tapped";
inline constexpr char PermissionsProvider[] = "permissions_provider";
inline constexpr char PermissionsProviderGoogle[] = "Google";
} // namespace OnboardingAnalyticsEvents

using namespace OnboardingAnalyticsEvents;

namespace {

// The system's answer is read this long after its settings page has closed.
constexpr double SettingsAnswerDelay = 0.1;

} // namespace

void OnboardingGroupDisplayerScript::Construct(FirebaseAuthController& authController, UserData& userData,
                                               ABTestingController& abTestingController, Analytics& analytics,
                                               ISettingsPage& settingsPage) {
    _authController = &authController;
    _userData = &userData;
    _abTestingController = &abTestingController;
    _analytics = &analytics;
    _settingsPage = &settingsPage;
}

void OnboardingGroupDisplayerScript::Initialize() {
    // Both flags are reset so that a further Initialize can complete again. Remote slides must
    // start with narration off, because the clips belong to the built-in pages.
    _isComplete = false;
    _isNarrated = false;
    // Remote slides that do not parse, or have no pages, would never close: the built-in ones stand in for them.
    if (!SetUpRemoteSlides()) {
        // This goes before Setup: a slide shown while Setup runs reaches Narrate through
        // TryShowCurrentSlide, and would stay silent if the flag were still false.
        _isNarrated = true;
        Setup(Assets::GetText(DefaultSlides));
    }
    _animation.Show();
    // Counted after the source is settled, so the number is that of the slides in use, remote or
    // built-in.
    _analytics->LogEventWithParam(OnboardingShown, {{NumberOfStepsParam, SlideCount()}});
}

// False means that the built-in slides are needed: no config was loaded, its text is empty, or
// Setup rejected it. An empty text never reaches Setup.
bool OnboardingGroupDisplayerScript::SetUpRemoteSlides() {
    if (!_abTestingController->WasConfigLoaded<OnboardingConfigScriptableObject>()) {
        return false;
    }
    const std::string& json = _abTestingController->GetConfig<OnboardingConfigScriptableObject>().Data.Json;
    return !json.empty() && Setup(json);
}

void OnboardingGroupDisplayerScript::Hide() {
    _narrator.Stop();
    _animation.Hide();
}

bool OnboardingGroupDisplayerScript::IsShown() const {
    return _animation.IsShown();
}

void OnboardingGroupDisplayerScript::RegisterCommonActions() {
    ConfigurableGroupDisplayerScript::RegisterCommonActions();
    // The names are the keys under which the actions are registered, on top of those of the base
    // class.
    RegisterAction("check_notifications", this, [this] { CheckNotifications(); });
    RegisterAction("allow_notifications", this, [this] { AllowNotifications(); });
    RegisterAction("skip_notifications", this, [this] { SkipNotifications(); });
}

void OnboardingGroupDisplayerScript::NextSlide() {
    // Logged before the base class moves on, since afterwards CurrentSlideId would no longer name
    // the slide being left.
    _analytics->LogEventWithParam(NextBtnTapped, {{StepNumberParam, CurrentSlideId()}});
    ConfigurableGroupDisplayerScript::NextSlide();
}

void OnboardingGroupDisplayerScript::Close() {
    ConfigurableGroupDisplayerScript::Close();
    Hide();
    // The first call gets false from the exchange and goes on; a later one gets true and stops
    // here. The flag is already set when the event fires, so a subscriber that calls Close again
    // does not complete twice.
    if (std::exchange(_isComplete, true)) {
        return;
    }
    OnOnboardingComplete.Invoke();
    _userData->CityWrapper.SetOnboardingIsComplete(true);
}

bool OnboardingGroupDisplayerScript::TryShowCurrentSlide() {
    // A slide that the base class did not show is not read out either.
    if (!ConfigurableGroupDisplayerScript::TryShowCurrentSlide()) {
        return false;
    }
    Narrate();
    return true;
}

void OnboardingGroupDisplayerScript::Narrate() {
    // A page that moves on as soon as it shows, as the question about notifications may, is not read out.
    if (!_isNarrated || _isComplete) {
        return;
    }
    _narrator.Stop();
    // The id is read after the base class has shown the slide, so if showing it already led
    // further, the clip is that of the page now current. An id of 3 gives "hub/firstrun/slide_3".
    _narrator.SetClip(AudioClip::Load(fmt::format("hub/firstrun/slide_{}", CurrentSlideId())));
    _narrator.Play();
}

// Without a stored yes this does nothing, and the question stays for the child to answer.
void OnboardingGroupDisplayerScript::CheckNotifications() {
    if (AreNotificationsAllowed()) {
        NextSlide();
        _analytics->LogEvent(NotificationsPermissionGranted);
    }
}

// The stored result records the tap; the system's own answer goes to analytics alone. The slides
// move on before the settings page opens, so they do not wait for it to close.
Task<> OnboardingGroupDisplayerScript::AllowNotifications() {
    _userData->CityWrapper.SetNotificationDialogResult(true);
    _authController->InitializeMessaging();
    NextSlide();
    _analytics->LogEventWithParam(NotificationsPermissionAllowTapped,
                                  {{PermissionsProvider, PermissionsProviderGoogle}});
    co_await _settingsPage->OpenSettings();
    co_await Delay(SettingsAnswerDelay);
    // The child may have turned them off on the page, so the system's answer counts, not the one just recorded.
    _analytics->LogEvent(_settingsPage->AreNotificationsAllowed() ? NotificationsPermissionGranted
                                                                  : NotificationsPermissionDeclined);
}

void OnboardingGroupDisplayerScript::SkipNotifications() {
    _userData->CityWrapper.SetNotificationDialogResult(false);
    _analytics->LogEvent(NotificationsPermissionSkipped);
    NextSlide();
}

bool OnboardingGroupDisplayerScript::AreNotificationsAllowed() const {
    // A question never answered counts as a no, just like the false that SkipNotifications stores.
    return _userData->CityWrapper.NotificationDialogResult().value_or(false);
}

// The sky and the slides share one panel, so one pair of fades covers both. The narrator sits on
// the canvas with an empty clip until Narrate gives it one.
OnboardingGroupDisplayerScript& AddOnboarding(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "Onboarding", HubOrder::Slides);
    CanvasGroup& panel = Ui::AddGroup(canvas, "Panel");
    AddNightSky(panel);
    AnimationPairScript& fades = AnimationPairScript::AddFades(panel);
    auto& narrator = canvas.Object().AddComponent<AudioSource>(AudioClip(), AudioGroup::Voice);
    return Ui::AddBox(panel, "Slides").Object().AddComponent<OnboardingGroupDisplayerScript>(fades, narrator);
}

} // namespace Brindle::Hub
