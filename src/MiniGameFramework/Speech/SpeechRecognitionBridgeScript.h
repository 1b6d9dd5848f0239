#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGameFramework/Speech/SpeechRecognitionResult.h"

#include <functional>
#include <span>
#include <vector>

namespace Brindle {

/// How a game has the child say one of a few words. A recording that is stopped gets exactly one answer, through one
/// of the two handlers: as soon as the child has finished speaking, or at the latest inside `StopRecording`.
class SpeechRecognitionBridgeScript : public Component {
public:
    using ErrorHandler = std::function<void(const SpeechRecognitionError&)>;
    using ResultHandler = std::function<void(const std::vector<SpeechRecognitionResult>&)>;

    static constexpr std::string_view Locale = "en-US";

    /// Hands the bridge to a game, in place of the last one. When `owner` ends, its handlers are dropped and its
    /// recording is interrupted.
    virtual void Initialize(Lifetime owner, std::string_view locale, ErrorHandler errorHandler,
                            ResultHandler resultHandler);

    virtual void StartRecording(std::vector<std::string> wordsList) = 0;
    virtual AudioClip StopRecording() = 0;
    /// In milliseconds.
    virtual void SetLatestRecognitionRequestTimeout(int timeout) = 0;
    virtual Task<bool> RequestPermissions() = 0;
    virtual bool ArePermissionsGranted() const = 0;
    /// Ends the recording, if there is one, without an answer.
    virtual void InterruptCurrentRecording() = 0;
    virtual bool IsRecording() const = 0;

    static SpeechRecognitionError ParseRecognitionError(std::string_view payload);

    /// Every stretch of samples that is recorded, the pre-roll first.
    Event<std::span<const float>> OnRecord;

protected:
    void ReportError(const SpeechRecognitionError& error) { _errorHandler.Invoke(error); }
    void ReportResults(const std::vector<SpeechRecognitionResult>& results) { _resultHandler.Invoke(results); }

private:
    Event<SpeechRecognitionError> _errorHandler;
    Event<std::vector<SpeechRecognitionResult>> _resultHandler;
    Lifetime _client;
};

} // namespace Brindle
