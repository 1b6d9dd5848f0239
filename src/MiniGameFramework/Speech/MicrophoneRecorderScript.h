/*
 * Lets a component record from a capture that keeps running: SetupMicrophone comes first, then
 * StartRecording and StopRecording in turn, with Update collecting samples in between.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "MiniGameFramework/Speech/IMicrophoneRecorder.h"

#include <vector>

namespace Brindle {

class IMicrophone;
struct SpeechRecognitionConfigScriptableObject;

/// Cuts recordings out of the microphone's looping capture.
class MicrophoneRecorderScript final : public Component, public IMicrophoneRecorder {
public:
    static constexpr int MicBufferDuration = 10;
    // The level to which GetGainedSamples raises a chunk's largest sample, as far as MaxGain
    // allows.
    static constexpr float TargetGainValue = 0.6f;
    static constexpr float MaxGain = 4.0f;

    void Construct(const SpeechRecognitionConfigScriptableObject& config, IMicrophone& microphone);

    bool IsRecording() const override { return _isRecording; }
    void SetupMicrophone(int frequency) override;
    void StartRecording() override;
    AudioClip StopRecording() override;

    /// A copy in which quiet stretches are made louder.
    static std::vector<float> GetGainedSamples(std::span<const float> samples);

private:
    void Update() override;

    const SpeechRecognitionConfigScriptableObject* _config = nullptr;
    IMicrophone* _microphone = nullptr;
    bool _isRecording = false;
    int _frequency = 0;
    // A position in the capture ring, not a count of recorded samples.
    int _lastSample = 0;
    // The pre-roll and the blocks so far; StopRecording moves them out.
    std::vector<float> _samplesBuffer;
};

} // namespace Brindle
