#pragma once

#include "Engine/Audio/AudioClip.h"

#include <string>

namespace Brindle::Music {

/// A word of a song line or of a key, and how it is written in the line.
class LanguageNodeWithBlank {
public:
    static constexpr char ColorOfSung[] = "<#2D87B4>";
    static constexpr char ColorOfNotSung[] = "<#455A64>";
    static constexpr char ColorEndTag[] = "</color>";
    static constexpr char ColorOfTransparentText[] = "<#A2E3E9>";
    static constexpr char ColorOfBlankMarkHighlight[] = "<mark=#A2E3E9>";
    static constexpr char MarkEndTag[] = "</mark>";
    static constexpr char32_t NoteSymbol = U'\u266A';
    static constexpr int NotBlankPosition = -1;

    LanguageNodeWithBlank() = default;
    LanguageNodeWithBlank(std::string languageNode, bool isBlank, int blankPosition, float blankTimestamp,
                          bool isRevealed, AudioClip audioClip)
        : LanguageNode(std::move(languageNode)), IsBlank(isBlank), BlankPosition(blankPosition),
          BlankTimestamp(blankTimestamp), IsRevealed(isRevealed), Clip(std::move(audioClip)) {}

    std::string LanguageNode;
    bool IsBlank = false;
    int BlankPosition = NotBlankPosition;
    float BlankTimestamp = 0;
    bool IsRevealed = false;
    AudioClip Clip;

    /// An unsung blank is an empty slot as wide as its word; the rest are coloured by whether they have been sung.
    std::string GetFormattedLanguageNode(bool shouldRemoveHyphen);
    std::string ReplaceWordWithBlank() const;
    const std::string& ToString() const { return LanguageNode; }
};

} // namespace Brindle::Music
