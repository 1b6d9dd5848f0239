#pragma once

#include <optional>
#include <string_view>

namespace Brindle {

/// The program, from 0, of an instrument name such as "marimba".
std::optional<int> FindInstrument(std::string_view name);
/// The key of a drum name such as "kick".
std::optional<int> FindDrum(std::string_view name);

} // namespace Brindle
