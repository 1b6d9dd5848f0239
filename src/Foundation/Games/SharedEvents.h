#pragma once

/// Names shared by the end-of-game and pause screens. They serve on the event bus and in analytics alike.
namespace Brindle::CommonAnalyticsEvents {
inline constexpr char OnEndgameHomeTapped[] = "endgame_home_tapped";
inline constexpr char OnEndgamePlayAgainTapped[] = "endgame_play_again_tapped";
inline constexpr char OnEndgameCustomField[] = "endgame_custom_field";
inline constexpr char OnEndgameRewardTapped[] = "endgame_reward_tapped";
inline constexpr char CustomFieldTypeParam[] = "custom_field_type";
inline constexpr char OnPauseLaunched[] = "pause_launched";
inline constexpr char GameNameParam[] = "game_name";
inline constexpr char OnHomeButtonTapped[] = "pause_home_button_tapped";
inline constexpr char OnMenuBackButtonTapped[] = "menu_back_button_tapped";
inline constexpr char OnHelpButtonTapped[] = "pause_help_button_tapped";
inline constexpr char OnResumeButtonTapped[] = "pause_resume_button_tapped";
inline constexpr char PauseDurationParam[] = "pause_duration";
} // namespace Brindle::CommonAnalyticsEvents

namespace Brindle::EconomyEvents {
/// Carries the number of coins as an `int`.
inline constexpr char OnCoinsEarned[] = "coins_earned";
inline constexpr char TotalCoinsEarned[] = "total_coins_earned";
} // namespace Brindle::EconomyEvents

namespace Brindle::CommonMiniGamesLocalEvents {
inline constexpr char MiniGameSessionFinished[] = "mini_game_session_finished";
} // namespace Brindle::CommonMiniGamesLocalEvents
