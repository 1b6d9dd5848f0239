#pragma once

/// The photo game's bus events, each with the data group that its analytics event needs.
namespace Brindle::ARPhotoAnalyticsEvents {
/// The source (text) and the loading time.
inline constexpr char RunStarted[] = "ar_run_started";
/// The run time, correct photos, coins and stars.
inline constexpr char RunFinished[] = "ar_run_finished";
/// Whether it was correct, a hint was shown, and the object was in range.
inline constexpr char PhotoTaken[] = "ar_photo_taken";
/// Both: the photos taken and the correct ones.
inline constexpr char Hint1Shown[] = "ar_hint1_shown";
inline constexpr char Hint2Shown[] = "ar_hint2_shown";
/// The kind of voice-over (text).
inline constexpr char VoiceoverInterrupted[] = "ar_voiceover_interrupted";
inline constexpr char FCIconTapped[] = "ar_fc_icon_tapped";
inline constexpr char TargetTapped[] = "ar_target_tapped";
} // namespace Brindle::ARPhotoAnalyticsEvents
