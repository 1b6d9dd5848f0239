// The offline recognizer's final result, JSON that the speech bridge matches against the words it expects.
#include "FuzzTarget.h"
#include "MiniGameFramework/Speech/OnDevice/SpeechRecognitionOnDeviceBridgeScript.h"

#include <array>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    static const std::array<std::string, 4> words{"cat", "dog", "Ice cream", ""};
    try {
        (void)SpeechRecognitionOnDeviceBridgeScript::ParseFinalResult(std::string(Fuzz::AsText(data, size)), words);
    } catch (const std::exception&) {
        // Both callers report a recognition error.
    }
    return 0;
}
