#pragma once

#include "Engine/Audio/Microphone.h"
#include "Engine/Audio/Pcm.h"
#include "Engine/Core/Lifetime.h"

#include <deque>
#include <filesystem>

namespace Brindle {

/// A microphone on the engine's clock. It hears what it is told to, and otherwise silence.
class VirtualMicrophone final : public IMicrophone, public Owner {
public:
    VirtualMicrophone();

    /// The sound is heard from now on, in real time, after anything that is still being said. What is said while
    /// the microphone is stopped is lost.
    void Say(const Pcm& sound);
    /// Throws std::runtime_error if the file is missing or no WAV file.
    void SayWav(const std::filesystem::path& file);
    bool IsSaying() const { return !_waiting.empty(); }
    void SetConnected(bool isConnected) { _isConnected = isConnected; }

    bool IsConnected() const override { return _isConnected; }
    void Start(int frequency, int seconds) override;
    void Stop() override { _isCapturing = false; }
    const CaptureRing& Capture() const override { return _ring; }

private:
    void Advance(double seconds);

    CaptureRing _ring;
    std::deque<float> _waiting;
    std::vector<float> _block;
    int _frequency = 16000;
    double _owedSamples = 0.0;
    bool _isCapturing = false;
    bool _isConnected = true;
};

} // namespace Brindle
