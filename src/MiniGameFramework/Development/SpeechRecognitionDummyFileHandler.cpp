/*
 * Pretends to upload a recording: it waits ten seconds of real time, logs the file and its target,
 * and reports success.
 */
#include "MiniGameFramework/Development/SpeechRecognitionDummyFileHandler.h"

#include "Engine/Async/Waits.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {

Task<bool> SpeechRecognitionDummyFileHandler::Send(std::string address, std::filesystem::path file, std::string) {
    co_await Delay(10, TimeBase::Real);
    // Drops the leading dot, so "turn.wav" logs as "wav". The file must have an extension, because
    // substr(1) throws on an empty string.
    CDebug::Log("Sent the {} file to {}{}", file.extension().string().substr(1), address, file.filename().string());
    co_return true;
}

} // namespace Brindle
