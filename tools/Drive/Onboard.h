#pragma once

#include <functional>

namespace Brindle {

class Driver;

/// Whether a game on the map would take a tap now.
bool IsMapUsable();

/// Taps the first run's next answer if one is shown, as the first-run bot does. False if none was.
bool AnswerTheFirstRun(Driver& driver);

/// Plays the first run by touch, from the slides through the avatar choice and the intro, until a game on the map can
/// be tapped, or until `done`. On a later start there is nothing to play, and it only waits for the map.
void Onboard(Driver& driver, double limitSeconds = 180, const std::function<bool()>& done = IsMapUsable);

} // namespace Brindle
