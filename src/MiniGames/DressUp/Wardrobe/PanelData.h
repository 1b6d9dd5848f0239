#pragma once

#include "MiniGames/DressUp/Dialogue/DressUpVoiceOversForDialogueBox.h"

namespace Brindle::DressUp {

/// One open panel of the wardrobe: its buttons' items and the words with which it announces itself.
struct PanelData {
    InventoryItemList InventoryData;
    std::optional<DressUpVoiceOversForDialogueBox> VoiceOverData;

    /// The word being shown, or "unset".
    std::string Caption() const { return VoiceOverData ? VoiceOverData->Target().VoiceOverText : "unset"; }
};

} // namespace Brindle::DressUp
