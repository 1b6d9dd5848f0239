/*
 * Keeps one game at a time connected to the bridge: a new owner's handlers replace the earlier
 * ones.
 */
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"

#include "Engine/Core/Json.h"

namespace Brindle {

void SpeechRecognitionBridgeScript::Initialize(Lifetime owner, std::string_view, ErrorHandler errorHandler,
                                               ResultHandler resultHandler) {
    _errorHandler.Clear();
    _errorHandler.Add(owner, std::move(errorHandler));
    _resultHandler.Clear();
    _resultHandler.Add(owner, std::move(resultHandler));

    _client = owner;
    owner.OnEnd([bridge = Handle<SpeechRecognitionBridgeScript>(this)] {
        // If game B has taken over before game A ends, `_client` is B's living lifetime, and A's
        // end leaves B's recording alone.
        if (bridge && !bridge->_client.IsAlive()) {
            bridge->InterruptCurrentRecording();
        }
    });
}

SpeechRecognitionError SpeechRecognitionBridgeScript::ParseRecognitionError(std::string_view payload) {
    return ParseJson(payload).get<SpeechRecognitionError>();
}

} // namespace Brindle
