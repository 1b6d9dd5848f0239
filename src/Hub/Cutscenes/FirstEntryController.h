#pragma once

#include <string_view>

namespace Brindle {
class Preferences;
}

/// Remembers which games have been launched on this device.
namespace Brindle::Hub::FirstEntryController {

bool IsFirstEntryForMiniGame(Preferences& preferences, std::string_view miniGameId);
void SetFirstEntryInMiniGame(Preferences& preferences, std::string_view miniGameId);

} // namespace Brindle::Hub::FirstEntryController
