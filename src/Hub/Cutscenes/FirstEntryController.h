#pragma once

#include "Foundation/Games/MiniGameId.h"

#include <string>
#include <string_view>

namespace Brindle {
class Preferences;
}

/// Remembers which games have been launched on this device, by keys of the local preferences.
namespace Brindle::Hub::FirstEntryController {

inline constexpr char PrefsKeyForFirstEntry[] = "first_entry_in_";

inline std::string FirstEntryKey(std::string_view cutsceneId) {
    return PrefsKeyForFirstEntry + std::string(cutsceneId);
}

/// True until the key is stored as false; an absent key is a first entry.
bool IsFirstEntryForMiniGame(Preferences& preferences, std::string_view key);
void SetFirstEntryInMiniGame(Preferences& preferences, std::string_view key);

} // namespace Brindle::Hub::FirstEntryController

namespace Brindle::Hub::MiniGameFirstEntrySetterScript {

/// For when a game's launch has completed: its cut scene goes faster from now on.
void SetFirstEntryCutsceneForMiniGame(Preferences& preferences, const MiniGameIdSO& selectedMiniGame);

} // namespace Brindle::Hub::MiniGameFirstEntrySetterScript
