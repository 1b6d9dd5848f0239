#pragma once

/// The photo game's own event names. Only the first is raised; the buttons' taps reach analytics by other events.
namespace Brindle::Photo::ARPhotoGameEvents {
inline constexpr char GameLaunchedEvent[] = "game_launched";
inline constexpr char RetryButtonClicked[] = "retry_button_clicked";
inline constexpr char ExitButtonClicked[] = "exit_button_clicked";
} // namespace Brindle::Photo::ARPhotoGameEvents
