#pragma once

#include <istream>
#include <string_view>

namespace Brindle {

class Driver;

/// Runs one command a line, skipping blank lines and those that start with '#'. Throws DriveError, naming the line.
/// Positions in commands and in the report are pixels from the top left, as in a screenshot.
void RunScript(Driver& driver, std::istream& script);
void RunScript(Driver& driver, std::string_view script);

/// One line for each command.
std::string DescribeCommands();

} // namespace Brindle
