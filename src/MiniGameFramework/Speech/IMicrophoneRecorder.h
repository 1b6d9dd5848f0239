#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"

#include <span>

namespace Brindle {

/// Records from a microphone that is kept running, so that a recording can begin a little before it was started.
class IMicrophoneRecorder {
public:
    virtual ~IMicrophoneRecorder() = default;

    virtual bool IsRecording() const = 0;
    /// Starts the capture. Call it before the first recording.
    virtual void SetupMicrophone(int frequency) = 0;
    /// Delivers the pre-roll before it returns. Throws without a device, or while recording.
    virtual void StartRecording() = 0;
    /// Throws while not recording.
    virtual AudioClip StopRecording() = 0;

    /// The pre-roll, then each frame's new samples. While nobody listens, new samples are not kept either.
    Event<std::span<const float>> OnDataChunkReceived;
};

} // namespace Brindle
