#pragma once

#include "Platform/Development/DevelopmentSpeechModel.h"
#include "Platform/Speech/OnDeviceNativePluginMethods.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Brindle {

struct RecognizedRecording {
    using Duration = std::chrono::duration<double, std::milli>;

    std::string FinalResult;
    /// How far into the recording the recognizer reported the end of the utterance, if it did.
    std::optional<double> EndSeconds;
    /// The sound fed before the utterance ended, or all of it.
    double FedSeconds = 0;
    /// Real time.
    Duration SlowestFeed{};
    Duration TotalFeed{};
    Duration FinalResultDelay{};
    /// The processor time of every thread of the process, from the first feed to the final result, and of the final
    /// result alone: the recognizer's own while nothing else runs, and much the same however busy the machine is.
    Duration ProcessorTime{};
    Duration FinalResultProcessorTime{};
};

/// Runs whole recordings through the recognizer's entry points the way the app does: in chunks of 100 ms, until the
/// utterance ends.
class RecordingRecognizer {
public:
    enum class Pace { AtOnce, RealTime };

    /// Throws when the folder holds no model.
    explicit RecordingRecognizer(const std::filesystem::path& modelFolder = DevelopmentSpeechModel());

    /// Takes 16 kHz mono samples and lower-case words.
    RecognizedRecording Recognize(std::span<const float> samples, std::vector<std::string> words,
                                  Pace pace = Pace::AtOnce);

private:
    std::shared_ptr<OnDeviceNativePluginMethods::ModelHandle> _model;
};

/// The samples of a WAV file, as 16 kHz mono. Throws when it cannot be read.
std::vector<float> ReadSpeechFile(const std::filesystem::path& file);

} // namespace Brindle
