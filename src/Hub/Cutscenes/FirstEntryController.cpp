/*
 * Keeps one integer per game in the preferences, which FrameHoldSeconds reads to choose between
 * the long and the short hold.
 */
#include "Hub/Cutscenes/FirstEntryController.h"

#include "Platform/Storage/Preferences.h"

namespace Brindle::Hub {

// Booleans are kept as integers, 1 for true, as elsewhere in the preferences.
bool FirstEntryController::IsFirstEntryForMiniGame(Preferences& preferences, std::string_view key) {
    return preferences.GetInt(key, 1) == 1;
}

void FirstEntryController::SetFirstEntryInMiniGame(Preferences& preferences, std::string_view key) {
    // Despite the name, this ends the first entry: 0 makes the check above false from now on.
    preferences.SetInt(key, 0);
}

void MiniGameFirstEntrySetterScript::SetFirstEntryCutsceneForMiniGame(Preferences& preferences,
                                                                      const MiniGameIdSO& selectedMiniGame) {
    const std::string key = FirstEntryController::FirstEntryKey(selectedMiniGame.Value);
    // Writes only on the first launch; later ones leave the preferences untouched.
    if (FirstEntryController::IsFirstEntryForMiniGame(preferences, key)) {
        FirstEntryController::SetFirstEntryInMiniGame(preferences, key);
    }
}

} // namespace Brindle::Hub
