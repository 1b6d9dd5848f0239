/*
 * Copies sound out of the microphone's ring buffer into one clip and streams the same samples to
 * listeners. SetupMicrophone starts the capture, StartRecording takes the pre-roll, Update adds
 * the new samples of each frame, and StopRecording hands over what was gathered. They share
 * _lastSample, the ring position up to which samples have been taken.
 */
#include "MiniGameFramework/Speech/MicrophoneRecorderScript.h"

#include "Engine/Audio/Microphone.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Renderer.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle {

void MicrophoneRecorderScript::Construct(const SpeechRecognitionConfigScriptableObject& config,
                                         IMicrophone& microphone) {
    _config = &config;
    _microphone = &microphone;
}

void MicrophoneRecorderScript::SetupMicrophone(int frequency) {
    _frequency = frequency;
    _lastSample = 0;
    _microphone->Start(frequency, MicBufferDuration);
}

void MicrophoneRecorderScript::StartRecording() {
    if (!_microphone->IsConnected()) {
        throw std::runtime_error("Cannot start recording: no recording device connected");
    }
    if (_isRecording) {
        throw std::runtime_error("Cannot start recording: recording has already started");
    }
    _isRecording = true;
    // The position is read once, as the end of the pre-roll and the start of Update's first block,
    // so the two neither overlap nor leave a gap. At 16000 Hz, an AdvancedRecordingTime of 0.5
    // gives a pre-roll of 8000 samples.
    _lastSample = _microphone->Capture().Position();

    const int length = static_cast<int>(_config->AdvancedRecordingTime * static_cast<float>(_frequency));
    const std::vector<float> preRoll = _microphone->Capture().Read(_lastSample - length, length);
    _samplesBuffer = preRoll;
    OnDataChunkReceived.Invoke(preRoll);
}

AudioClip MicrophoneRecorderScript::StopRecording() {
    if (!_isRecording) {
        throw std::runtime_error("Cannot stop recording: recording is not in progress");
    }
    _isRecording = false;
    // What was said is answered next, and what the answer starts moving is the child's doing.
    Global<Renderer>().NoteInput();
    return AudioClip::FromSamples("Microphone", std::exchange(_samplesBuffer, {}), _frequency);
}

void MicrophoneRecorderScript::Update() {
    if (!_isRecording) {
        return;
    }
    // Speaking is the child's input, as a touch is: what moves meanwhile shows at the full rate.
    Global<Renderer>().NoteInput();
    const CaptureRing& capture = _microphone->Capture();
    // The mark moves on even when nobody listens, so those samples are skipped for good and not
    // delivered late.
    const int start = std::exchange(_lastSample, capture.Position());
    if (start == _lastSample || !OnDataChunkReceived.HasListeners()) {
        return;
    }
    // The remainder handles the wrap: in a ring of 160000, going from 159000 to 1000 gives -158000
    // + 160000 = 2000 samples.
    const std::vector<float> block = capture.Read(start, (_lastSample - start + capture.Length()) % capture.Length());
    _samplesBuffer.insert(_samplesBuffer.end(), block.begin(), block.end());
    OnDataChunkReceived.Invoke(block);
}

std::vector<float> MicrophoneRecorderScript::GetGainedSamples(std::span<const float> samples) {
    constexpr std::size_t ChunkLength = 128;
    std::vector<float> gained;
    for (std::size_t start = 0; start < samples.size(); start += ChunkLength) {
        const std::span<const float> chunk = samples.subspan(start, std::min(ChunkLength, samples.size() - start));
        const float largest = std::ranges::max(chunk);
        // Each chunk has its own gain, from 1 to 4. A largest sample of 0.3 gives 0.6 / 0.3 = 2,
        // one of 0.1 gives 6, cut to 4, and one of 0.9 leaves the chunk as it is. Zero is handled
        // apart to avoid dividing by it.
        const float gain = largest == 0 ? MaxGain : std::clamp(TargetGainValue / largest, 1.0f, MaxGain);
        for (const float sample : chunk) {
            gained.push_back(sample * gain);
        }
    }
    return gained;
}

} // namespace Brindle
