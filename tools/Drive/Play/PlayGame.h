#pragma once

#include <string>
#include <string_view>

namespace Brindle {

class Driver;

/// From the usable map, plays one whole run of the game of that id and returns to the map: it taps the game's place,
/// answers the permission dialogs, the sign-in and the age gate that the launch asks for, sits through the flight and
/// the cut scene, lets the game's bot play, and leaves through the end screen.
void PlayGame(Driver& driver, std::string_view game);

/// As `PlayGame`, but stops on the end screen of the run, to look at it.
void FinishGame(Driver& driver, std::string_view game);

/// As `PlayGame`, but stops as soon as the game's own scene runs.
void EnterGame(Driver& driver, std::string_view game);

/// From the usable map into the game of that id by the same way as `PlayGame`, `seconds` in it without input, and back
/// to the map by the back key alone.
void VisitGame(Driver& driver, std::string_view game, double seconds);

/// Random input for `seconds` that stays with one game: whenever the game has been left, by its own exits or the back
/// key, it is entered again from the map by taps, as `PlayGame` enters it.
void RunMonkeyInGame(Driver& driver, double seconds, std::string_view game);

/// Random input for `seconds` from wherever the app is, the first run or the map, which goes into any game and back: a
/// grown-up helps with the first run and the launch's dialogs, and a long visit ends by the back key.
void RunMonkeyInApp(Driver& driver, double seconds);

/// The ids that PlayGame knows, for the drive tool's usage line.
std::string DescribePlayableGames();

} // namespace Brindle
