/*
 * Gives the maze's analytics names as constants, so that a misspelt one fails to compile. A
 * parameter's constant begins with the constant of its event, which shows where it belongs. The
 * texts are what gets logged, so changing one splits the data into an old and a new name, while a
 * constant can be renamed freely.
 */
#pragma once

/// The names of the maze's events and their parameters.
namespace Brindle::MazeAnalyticsEvents {
inline constexpr char RunStarted[] = "maze_run_started";
inline constexpr char RunStartedSourceParam[] = "source";
inline constexpr char RunStartedMapNumberParam[] = "map_number";
inline constexpr char RunStartedUxLoaderTimeParam[] = "ux_loader_time";
inline constexpr char RunFinished[] = "maze_run_finished";
// The same text as for RunStarted, yet a constant of its own, so that either event can change
// alone.
inline constexpr char RunFinishedMapNumberParam[] = "map_number";
inline constexpr char RunFinishedRunTimeParam[] = "run_time";
inline constexpr char RunFinishedMoveNumbersParam[] = "number_of_moves";
inline constexpr char RunFinishedCoinsParam[] = "coins";
inline constexpr char RunFinishedStarsParam[] = "stars";
inline constexpr char VoiceInputProcessed[] = "maze_voice_input_processed";
inline constexpr char VoiceInputProcessedWordParam[] = "word_recognized";
inline constexpr char VoiceInputProcessedUxDelayParam[] = "ux_delay";
// This text lacks the maze_ prefix that the event names here carry.
inline constexpr char VoiceInputLength[] = "voice_input_length";
inline constexpr char VoiceInputError[] = "maze_voice_input_error";
inline constexpr char VoiceInputErrorReasonParam[] = "reason";
inline constexpr char FailsafeShown[] = "maze_failsafe_shown";
// A parameter, although its text begins with maze_ like an event.
inline constexpr char FailsafeShownWordsParam[] = "maze_failsafe_words";
inline constexpr char VoiceoverInterrupted[] = "maze_voiceover_interrupted";
// The photo game's events use this parameter name too, so only the event name tells the two apart.
inline constexpr char VoiceoverInterruptedTypeParam[] = "interrupted_voiceover_type";
inline constexpr char FailsafeTapped[] = "maze_failsafe_tapped";
inline constexpr char FailsafeTappedWordParam[] = "word_tapped";
inline constexpr char FCTapped[] = "maze_fc_tapped";
inline constexpr char FCIconTapped[] = "maze_fc_icon_tapped";
inline constexpr char ArrowTapped[] = "maze_arrow_tapped";
inline constexpr char TargetTapped[] = "maze_target_tapped";
inline constexpr char TutorialFinished[] = "maze_tutorial_finished";
inline constexpr char WalkieTalkieTapped[] = "maze_walkie_talkie_tapped";
} // namespace Brindle::MazeAnalyticsEvents
