/*
 * Carries the one or two words of a dialogue line with a flag for the current one, which the
 * speaker reads through Target and moves on between words.
 */
#pragma once

#include "MiniGameFramework/Clothing/InventoryItems.h"

#include <optional>

namespace Brindle::DressUp {

/// One line of the dialogue box: a word, and perhaps a second that follows it.
struct DressUpVoiceOversForDialogueBox {
    DressUpVoiceOversForDialogueBox(DressUpVoiceOverAndWordScriptableObject first,
                                    std::optional<DressUpVoiceOverAndWordScriptableObject> second = std::nullopt)
        : FirstWordForDialogueBox(std::move(first)), SecondWordForDialogueBox(std::move(second)) {}

    DressUpVoiceOverAndWordScriptableObject FirstWordForDialogueBox;
    std::optional<DressUpVoiceOverAndWordScriptableObject> SecondWordForDialogueBox;
    bool TargetIsSecond = false;

    // Checks the second word as well as the flag, so an empty optional is not dereferenced.
    const DressUpVoiceOverAndWordScriptableObject& Target() const {
        return TargetIsSecond && SecondWordForDialogueBox ? *SecondWordForDialogueBox : FirstWordForDialogueBox;
    }
    // A one-word line stays on its first word.
    void MoveToTheNextWord() { TargetIsSecond = SecondWordForDialogueBox.has_value(); }
    void Reset() { TargetIsSecond = false; }
};

} // namespace Brindle::DressUp
