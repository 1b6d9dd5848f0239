#pragma once

namespace Brindle::Music {

/// On the app's event bus.
namespace MusicGameEvents {
/// A float: how many milliseconds before its blank the right key came; 0 or less when the song stood waiting.
inline constexpr char CorrectNoteButtonPressed[] = "correct_note_button_pressed";
/// An int: the finished line, counted from 1.
inline constexpr char LyricsLineFinished[] = "lyrics_line_finished";
/// Declared for the hub; the song never ends the game.
inline constexpr char GameFinished[] = "game_finished";
} // namespace MusicGameEvents

} // namespace Brindle::Music
