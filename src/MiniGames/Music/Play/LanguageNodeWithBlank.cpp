/*
 * Wraps a word in the rich-text tags that show it as sung, not yet sung or an empty slot.
 */
#include "MiniGames/Music/Play/LanguageNodeWithBlank.h"

#include <algorithm>

namespace Brindle::Music {

std::string LanguageNodeWithBlank::GetFormattedLanguageNode(bool shouldRemoveHyphen) {
    if (shouldRemoveHyphen) {
        // Erases from the stored word itself, so "Mac-" remains "Mac" for later calls too.
        std::erase(LanguageNode, '-');
    }
    if (IsBlank && !IsRevealed) {
        return ReplaceWordWithBlank();
    }
    return std::string(IsRevealed ? ColorOfSung : ColorOfNotSung) + LanguageNode + ColorEndTag;
}

std::string LanguageNodeWithBlank::ReplaceWordWithBlank() const {
    return std::string(ColorOfBlankMarkHighlight) + ColorOfTransparentText + LanguageNode + ColorEndTag + MarkEndTag;
}

} // namespace Brindle::Music
