#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Brindle {

/// The adapter to an offline recognizer. Sound is mono 16-bit little-endian PCM; results are JSON texts.
class IOnDeviceRecognitionWorker {
public:
    virtual ~IOnDeviceRecognitionWorker() = default;

    /// Whether the utterance has ended and its result was taken.
    virtual bool IsFinal() const = 0;
    virtual const std::string& FinalResults() const = 0;

    virtual void InitializeModel() = 0;
    virtual void DestroyModel() = 0;
    /// Makes the recognizer for one recording.
    virtual void InitializeRecognizer(const std::string& stringifiedWords, int recordingSampleRate) = 0;
    virtual void DestroyRecognizer() = 0;

    /// Feeds the last sound, and gives the final result.
    virtual std::string RecognizeFinal(std::span<const std::uint8_t> samples) = 0;
    /// Feeds sound. True when the utterance has ended, and `result` is then the final one.
    virtual bool RecognizePartial(std::span<const std::uint8_t> samples, std::string& result) = 0;
    /// Ends the utterance with the sound fed so far.
    virtual std::string GetFinalResults() = 0;
};

} // namespace Brindle
