#pragma once

#include <string>
#include <string_view>

namespace Brindle {

class Driver;

/// From the usable map, plays one whole run of the game of that id and returns to the map: it taps the game's place,
/// answers the permission dialogs, the sign-in and the age gate that the launch asks for, sits through the flight and
/// the cut scene, lets the game's bot play, and leaves through the end screen.
void PlayGame(Driver& driver, std::string_view game);

/// From the usable map, walks into the game of that id as PlayGame does, and stops once the game has started.
void EnterGame(Driver& driver, std::string_view game);

/// Whether the game of that id runs and has started.
bool IsGameRunning(Driver& driver, std::string_view game);

/// The ids that PlayGame knows, for the drive tool's usage line.
std::string DescribePlayableGames();

} // namespace Brindle
