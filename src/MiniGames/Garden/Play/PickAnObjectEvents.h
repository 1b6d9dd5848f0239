#pragma once

namespace Brindle::Garden {

/// On the app's event bus, without data.
namespace PickAnObjectGameEvents {
inline constexpr char CorrectPickableDropped[] = "correct_pickable_dropped";
inline constexpr char WrongPickableDropped[] = "wrong_pickable_dropped";
inline constexpr char PickableDropped[] = "pickable_dropped";
} // namespace PickAnObjectGameEvents

/// Sent through the scene's mini-game event handler, without data.
namespace LocalMiniGameEvents {
inline constexpr char WrongPickableDropped[] = "wrong_pickable_dropped";
inline constexpr char CorrectPickableDropped[] = "correct_pickable_dropped";
inline constexpr char GameFinished[] = "game_finished";
inline constexpr char HintAppearedAfterFailures[] = "hint_appeared_after_failures";
inline constexpr char HintAppearedAfterIdling[] = "hint_appeared_after_idling";
} // namespace LocalMiniGameEvents

} // namespace Brindle::Garden
