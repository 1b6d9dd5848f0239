#pragma once

#include "Foundation/Commands/Command.h"

#include <string>

namespace Brindle::Maze {

/// A voice-over, not yet started, with what the prompt bubble shows while it plays.
class MazeVoiceOverCommand final : public Command {
public:
    MazeVoiceOverCommand(CommandPtr command, std::string text)
        : _internalCommand(std::move(command)), _text(std::move(text)) {}

    /// May hold the bubble's colour and case markup.
    const std::string& Text() const { return _text; }

private:
    void HandleStart() override { CompleteAfter(_internalCommand); }
    void HandleCancel() override { _internalCommand->Cancel(); }

    CommandPtr _internalCommand;
    std::string _text;
};

using MazeVoiceOverPtr = std::shared_ptr<MazeVoiceOverCommand>;

/// The bubble's markup.
namespace PromptsFormatter {
inline std::string ToHighlightedString(std::string_view text) {
    return "<color=#4F9CC4>" + std::string(text) + "</color>";
}
/// Echoes the word that the child chose.
inline std::string ToUserPromptString(std::string_view text) {
    return ToHighlightedString(text) + "!";
}
inline std::string ToLoweCase(std::string_view text) {
    return "<lowercase>" + std::string(text) + "</lowercase>";
}
} // namespace PromptsFormatter

} // namespace Brindle::Maze
