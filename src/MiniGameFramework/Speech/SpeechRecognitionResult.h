/*
 * Holds the two possible answers to a recording, a heard word or an error, with the field lists
 * that name their members for JSON.
 */
#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Fields.h"

#include <string>

namespace Brindle {

/// An expected word that was heard.
struct SpeechRecognitionResult {
    std::string Text;
    float Confidence = 0;

    // Maps the given range onto 0 to 1: with bounds 0.4 and 0.9, 0.65 becomes 0.5. Nothing is
    // clamped, so a value outside the bounds lands outside 0 to 1, and the bounds must differ.
    void NormalizeConfidence(float minConfidence, float maxConfidence) {
        Confidence = (Confidence - minConfidence) / (maxConfidence - minConfidence);
    }

    bool operator==(const SpeechRecognitionResult&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Field{"Text", &SpeechRecognitionResult::Text},
                          Field{"Confidence", &SpeechRecognitionResult::Confidence}};
    }
};

// Counting starts at 1, so a zero matches none of these.
enum class SpeechRecognitionErrorType {
    AudioEngineStart = 1,
    RecognitionNotAvailable,
    RecognitionError,
    NoServerConnection,
    FailedToRecord,
    ConnectionTimeout,
};

/// Why a recording gave no word.
struct SpeechRecognitionError {
    std::string Description;
    SpeechRecognitionErrorType Type = SpeechRecognitionErrorType::RecognitionError;
    int Code = 0;

    bool operator==(const SpeechRecognitionError&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Field{"Code", &SpeechRecognitionError::Code}, Field{"Type", &SpeechRecognitionError::Type},
                          Field{"Description", &SpeechRecognitionError::Description}};
    }
};

} // namespace Brindle
