#pragma once

#include "Data/Local/SaveController.h"
#include "Engine/Core/Fields.h"

namespace Brindle::Music {

struct MusicSaveData {
    bool TutorialPassed = false;

    static constexpr auto Fields() { return std::tuple{Field{"TutorialPassed", &MusicSaveData::TutorialPassed}}; }
};

/// The game's local save. It is bound with the scene, though nothing in the game reads or writes it yet.
class MusicSaveController final : public SaveController<MusicSaveData> {
public:
    static constexpr char SaveIdentifier[] = "music_save_data";

    explicit MusicSaveController(RecordStore& store);

    bool IsTutorialPassed() const { return SaveData.TutorialPassed; }
    void UpdateTutorialPassed(bool value);
};

} // namespace Brindle::Music
