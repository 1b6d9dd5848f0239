#pragma once

#include "Engine/Core/Fields.h"

namespace Brindle {

/// The maze's tuning. It lives below the maze because the app-wide speech bridge takes its chunk size from it.
struct MazeMiniGameConfigScriptableObject {
    float TapMinRecordingTime = 0;
    float NonTapThreshold = 0;
    /// In seconds.
    float WaypointReplayAfterInactiveTime = 0;
    float IdleNotificationAfterInactiveTime = 0;
    /// The bytes of sound that the recognizer is fed at a time; even and above 0.
    int AccumulatedSamplesLength = 0;
    float SpeechRecognitionConfidenceThreshold = 0;
    /// In milliseconds.
    int SpeechRecognitionRequestTimeout = 0;
    int CoinsForThreeStars = 0;

    static constexpr auto Fields() {
        using Self = MazeMiniGameConfigScriptableObject;
        return std::tuple{Field{"TapMinRecordingTime", &Self::TapMinRecordingTime},
                          Field{"NonTapThreshold", &Self::NonTapThreshold},
                          Field{"WaypointReplayAfterInactiveTime", &Self::WaypointReplayAfterInactiveTime},
                          Field{"IdleNotificationAfterInactiveTime", &Self::IdleNotificationAfterInactiveTime},
                          Field{"AccumulatedSamplesLength", &Self::AccumulatedSamplesLength},
                          Field{"SpeechRecognitionConfidenceThreshold", &Self::SpeechRecognitionConfidenceThreshold},
                          Field{"SpeechRecognitionRequestTimeout", &Self::SpeechRecognitionRequestTimeout},
                          Field{"CoinsForThreeStars", &Self::CoinsForThreeStars}};
    }
};

} // namespace Brindle
