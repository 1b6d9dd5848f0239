/*
 * Loads the saved record on construction, and saves again each time the tutorial flag is set.
 */
#include "MiniGames/Music/Save/MusicSaveController.h"

#include "Engine/Core/Json.h"

namespace Brindle::Music {

MusicSaveController::MusicSaveController(RecordStore& store) : SaveController(store, SaveIdentifier) {
    Load();
}

void MusicSaveController::UpdateTutorialPassed(bool value) {
    SaveData.TutorialPassed = value;
    Save();
}

} // namespace Brindle::Music
