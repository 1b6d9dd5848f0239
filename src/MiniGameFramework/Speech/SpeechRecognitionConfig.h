#pragma once

#include "Engine/Core/Fields.h"

namespace Brindle {

/// How the child is recorded.
struct SpeechRecognitionConfigScriptableObject {
    /// Seconds of sound from before the start with which a recording begins.
    float AdvancedRecordingTime = 0;
    int RecordingSampleRate = 0;
    /// The longest recording in seconds, with the pre-roll.
    float RecordingDuration = 0;

    static constexpr auto Fields() {
        using Self = SpeechRecognitionConfigScriptableObject;
        return std::tuple{Field{"AdvancedRecordingTime", &Self::AdvancedRecordingTime},
                          Field{"RecordingSampleRate", &Self::RecordingSampleRate},
                          Field{"RecordingDuration", &Self::RecordingDuration}};
    }
};

} // namespace Brindle
