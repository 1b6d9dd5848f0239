#pragma once

#include "MiniGameFramework/Speech/Recordings/SpeechRecognitionFileHandler.h"

namespace Brindle {

/// Stores recordings like the real handler, but only pretends to send them, slowly.
class SpeechRecognitionDummyFileHandler final : public SpeechRecognitionFileHandler {
public:
    using SpeechRecognitionFileHandler::SpeechRecognitionFileHandler;

private:
    Task<bool> Send(std::string address, std::filesystem::path file, std::string contents) override;
};

} // namespace Brindle
