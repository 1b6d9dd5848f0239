/*
 * Holds the texts that analytics events send, plus two values that several events share. A
 * constant's name matters only to the code, while its text is what leaves the device, so renaming
 * a constant is harmless and changing a text is not. Event names, parameter names and fixed values
 * stand side by side and have the same type, so the compiler does not notice when one is used in
 * place of another. ValidateEventName in the Firebase sink reports event names that are over 40
 * bytes, hold anything but letters, digits and underscores, or start with a reserved prefix.
 */
#pragma once

#include "Engine/Core/DateTime.h"

#include <string>

/// The events, parameters and fixed values of the hub and the app's services. Servers match them as they stand, so the
/// misspelt ones stay.
namespace Brindle::WrapperAnalyticsEvents {
inline constexpr char ShowGenderSelectionScreen[] = "show_gender_selection_screen";
// Has the same text as AddressablesErrorReasonParam, so only the event's name tells the two kinds
// of reason apart.
inline constexpr char ReasonParam[] = "reason";
// The texts of this and the next event start with "signin_", which the constants' names do not
// show.
inline constexpr char OnTOSTapped[] = "signin_tos_tapped";
inline constexpr char OnPPTapped[] = "signin_pp_tapped";
inline constexpr char OnWrapperLaunched[] = "wrapper_launched";
inline constexpr char OnWrapperCutsceneStarted[] = "wrapper_cutscene_started";
inline constexpr char OnWrapperCutsceneFinished[] = "wrapper_cutscene_finished";
inline constexpr char IsCutsceneSkippedParam[] = "is_skipped";
inline constexpr char CutsceneNameParam[] = "cutscene_name";
inline constexpr char CutsceneFrameNumberParam[] = "frame_number";
inline constexpr char OnWrapperCutsceneSkipTapped[] = "wrapper_cutscene_skip_tapped";
inline constexpr char OnGenderConfirmed[] = "gender_confirmed";
inline constexpr char NewModelTypeParam[] = "new_model_type";
inline constexpr char OnGenderScreenShown[] = "gender_screen_shown";
// The text starts with "wrapper_", like its neighbours, though the constant is named differently.
inline constexpr char TapOnTheSpaceship[] = "wrapper_spaceship_tapped";
inline constexpr char OnWrapperNextLocationTapped[] = "wrapper_next_location_tapped";
inline constexpr char OnWrapperCoinsTapped[] = "wrapper_coins_tapped";
inline constexpr char OnWrapperTutorialStep1Finished[] = "wrapper_tutorial_step1_finished";
inline constexpr char OnWrapperTutorialStep2Finished[] = "wrapper_tutorial_step2_finished";
// Names a parameter, not an event: the text lacks the "wrapper_" that the two step events above
// begin with.
inline constexpr char WrapperTutorialStep1Time[] = "tutorial_step1_time";
inline constexpr char GameNameParam[] = "game_name";
inline constexpr char OnSettingsOpened[] = "settings_opened";
inline constexpr char OnSettingsSoundChanged[] = "settings_sound_changed";
inline constexpr char OnSettingsMusicChanged[] = "settings_music_changed";
inline constexpr char NewStateParam[] = "new_state";
inline constexpr char OnSettingsRequestDataDeletionTapped[] = "settings_request_data_deletion_tapped";
inline constexpr char OnWrapperDisabledMinigameTapped[] = "wrapper_disabled_minigame_tapped";
// The same text as GameNameParam, so a receiver sees a single key for both. Change the two
// together or not at all.
inline constexpr char MinigameNameParam[] = "game_name";
inline constexpr char MinigameDisabledReason[] = "disabled_reason";
inline constexpr char OnWrapperMinigameTap[] = "wrapper_minigame_tap";
inline constexpr char OnWrapperSpaceshipLaunch[] = "wrapper_spaceship_launch";
inline constexpr char OnWrapperSpaceshipArrived[] = "wrapper_spaceship_arrived";
inline constexpr char OnWrapperGameLaunchLoaderShown[] = "wrapper_game_launch_loader_shown";
inline constexpr char OnWrapperGameLaunchedPlayable[] = "wrapper_game_launched_playable";
// The parameter's name. The next two constants are values for it, in spite of their Param ending.
inline constexpr char OnWrapperLaunchedSourceParam[] = "source";
// Also the starting value of WrapperLaunchSource, which holds until a game's id replaces it.
inline constexpr char OnWrapperLaunchedSourceAppStartParam[] = "app_start";
inline constexpr char OnWrapperLaunchedSourceSignupScreenParam[] = "signup_screen";
inline constexpr char OnEndgameLaunched[] = "endgame_launched";
inline constexpr char WrapperBuildExpired[] = "wrapper_build_expired";
inline constexpr char OnRecordingStarted[] = "recording_started";
inline constexpr char RecordingUrlParam[] = "recording_url";
inline constexpr char SignInSuccessful[] = "signin_successful";
inline constexpr char SignUpSuccessful[] = "signup_successful";
inline constexpr char SignInProviderParam[] = "signin_provider";
inline constexpr char IsNewUserParam[] = "is_new_user";
inline constexpr char JoinedByInviteParam[] = "joined_by_invite";
inline constexpr char OnSigninPageShown[] = "signin_page_shown";
inline constexpr char OnSigninButtonTapped[] = "signin_button_tapped";
inline constexpr char OnSigninFailed[] = "signin_failed";
// The text says "closed", not "close_tapped", so search the data for "signin_closed".
inline constexpr char OnSigninCloseTapped[] = "signin_closed";
inline constexpr char OnAppRestoredFromBackground[] = "app_restored_from_background";
inline constexpr char OnAppColdStart[] = "app_cold_start";
// This and OsVersion have no Param ending, but their texts name properties of a device, not
// something that happened.
inline constexpr char DeviceModel[] = "device_model";
inline constexpr char OsVersion[] = "os_version";
inline constexpr char OnAppAuthCheckRequested[] = "app_auth_check_requested";
inline constexpr char OnSignInEmailInputFocused[] = "signin_email_input_focused";
inline constexpr char OnSignInEmailInputStarted[] = "signin_email_input_started";
inline constexpr char TimeSinceAppLaunchParam[] = "time_since_app_launch";
inline constexpr char SignInContextParam[] = "signin_context";
// Spelt with one 's', so a search of the data for "permission_request" finds the three events
// below but misses this one.
inline constexpr char PermissionScreenClosed[] = "permision_request_closed";
inline constexpr char PermissionScreenSettingsTapped[] = "permission_request_settings_tapped";
// The text has "alow" with one 'l'. Use the constant and do not type the text by hand.
inline constexpr char PermissionScreenAllowTapped[] = "permission_request_alow_tapped";
// The constant says processed but the text says shown. The text is what a receiver sees.
inline constexpr char PermissionRequestProcessed[] = "permission_request_shown";
inline constexpr char PermissionTypeParam[] = "permission_type";
inline constexpr char PermissionContextParam[] = "permission_context";
inline constexpr char PermissionDeniedParam[] = "permission_is_denied";
inline constexpr char PermissionDoNotAskAgainParam[] = "android_do_not_ask_again_checked";
inline constexpr char GamePermissionPendingParam[] = "game_permissions_pending";
inline constexpr char OnWrapperSceneRequested[] = "wrapper_scene_requested";
inline constexpr char OnCulpritRegistered[] = "loader_culprit_registered";
// The text begins with "ux_", unlike the two culprit parameters that follow.
inline constexpr char LoadTimeParam[] = "ux_loader_time";
inline constexpr char LoadCulpritsParam[] = "loader_culprits";
inline constexpr char LoaderLastCulpritParam[] = "loader_last_culprit";
// Written "mini_games" here but "minigame" in the tap events above, so one search does not find
// them all.
inline constexpr char OnWrapperMiniGameDataReceived[] = "wrapper_mini_games_data_received";
inline constexpr char OnWrapperLanguageModelReceived[] = "wrapper_language_model_received";
// This event's text ends in "params" although it names an event. The link itself belongs under
// RawDeepLinkPayloadParam.
inline constexpr char OnDeepLinkParamsReceived[] = "deeplink_params";
inline constexpr char RawDeepLinkPayloadParam[] = "raw_deeplink_payload";
inline constexpr char OnMarketingLinkParamsReceived[] = "app_marketing_link_params";
inline constexpr char OnAppGettingAddressablesDownloadSizeFailed[] = "app_getting_addressables_download_size_failed";
// The text leaves out the "getting" that the constant's name has and that the text of the event
// above keeps.
inline constexpr char OnAppGettingAddressablesDownloadingContentFailed[] =
    "app_addressables_downloading_content_failed";
inline constexpr char AddressablesBundleParam[] = "bundle";
// Kept apart from ReasonParam in the code only, since both send "reason".
inline constexpr char AddressablesErrorReasonParam[] = "reason";
inline constexpr char OnAssetsDownloadProgress[] = "assets_download_progress";
// The Tarvex sink sends this as the value of AndroidSignUpFlow with each of its events, so a new
// text here changes all of them.
inline constexpr char EnteringDressUp[] = "entering_dressup";
// Used as a parameter's name, with EnteringDressUp as its value.
inline constexpr char AndroidSignUpFlow[] = "android_signup_flow";

// Gives one spelling for all sinks. A raw bool would differ between them: the Firebase sink writes
// "True" or "False", and the Tarvex sink's number branch would write "1" or "0". The result points
// to a literal, so it stays valid and must not be freed.
constexpr const char* ToYesNo(bool value) {
    return value ? "Yes" : "No";
}
} // namespace Brindle::WrapperAnalyticsEvents

namespace Brindle {

/// What several of the hub's events carry. Reach it through `Global<WrapperAnalyticsValues>()`.
struct WrapperAnalyticsValues {
    /// When the map was last shown.
    DateTime WrapperLaunchedAt;
    /// The id of the last game that became playable.
    std::string WrapperLaunchSource = WrapperAnalyticsEvents::OnWrapperLaunchedSourceAppStartParam;
};

} // namespace Brindle
