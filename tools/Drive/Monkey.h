#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace Brindle {

class Driver;

/// How long the screen may stay the same whatever is pressed, or stay without anything to press even while it moves,
/// before the child is taken to be stuck. In 20 runs of six minutes no real screen stayed the same for longer than
/// 21 s, and flights, cut scenes and songs left nothing to press for 5 s at most.
struct StuckLimits {
    double Unchanged = 60;
    double NothingToPress = 60;
    /// Where the screenshot of a stuck screen goes; the working folder if empty.
    std::filesystem::path ShotFolder;
};

/// Taps, drags, types and presses keys at random for a while. Half of its taps aim at controls, so that it gets around.
/// Now and then the network goes off for a while and comes back. `beforeEachAct`, when given, runs before every act, so
/// that a caller can steer it back where it belongs.
///
/// It throws a DriveError, naming the scene and what is on it, on an error in the log that the loss of the network does
/// not explain, and on a screen without a way out (see StuckLimits); for the latter it also saves a screenshot. A
/// failure that nobody observed fails the run through the Driver.
void RunMonkey(Driver& driver, double seconds, const std::function<void()>& beforeEachAct = {},
               StuckLimits limits = {});

/// Whether an error line of the log is one that the monkey's own doings explain.
bool IsExpectedError(std::string_view line);

} // namespace Brindle
