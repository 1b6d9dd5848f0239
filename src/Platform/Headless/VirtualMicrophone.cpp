/*
 * Feeds queued samples into the capture ring as engine time passes, and silence once the queue is
 * empty. The queue also drains while nothing captures.
 */
#include "Platform/Headless/VirtualMicrophone.h"

#include "Engine/Assets/Bytes.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Platform/Storage/Disk.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle {

VirtualMicrophone::VirtualMicrophone() {
    OnFrame(FramePhase::Platform).Add(*this, [this] { Advance(Time::UnscaledDeltaTime()); });
}

void VirtualMicrophone::Say(const Pcm& sound) {
    std::ranges::copy(ToMono(sound, _frequency).Samples, std::back_inserter(_waiting));
}

void VirtualMicrophone::SayWav(const std::filesystem::path& file) {
    const std::optional<Pcm> sound = DecodeWav(ToBytes(Disk::Read(file).value_or("")));
    if (!sound) {
        throw std::runtime_error(file.string() + " is missing or not a WAV file");
    }
    Say(*sound);
}

void VirtualMicrophone::Start(int frequency, int seconds) {
    // Waiting samples were converted to the old frequency, so they are taken out and queued again
    // once the new one is set.
    const Pcm unheard{{_waiting.begin(), _waiting.end()}, _frequency};
    _waiting.clear();
    _frequency = frequency;
    Say(unheard);
    _ring.Reset(frequency, frequency * seconds);
    _isCapturing = true;
}

void VirtualMicrophone::Advance(double seconds) {
    if (!_isCapturing && !IsSaying()) {
        return;
    }
    // The fraction of a sample is carried over. At 16000 Hz and 60 frames a second, 266.67 owed
    // samples yield 266, and the next frame yields 267.
    _owedSamples += seconds * _frequency;
    _block.assign(static_cast<std::size_t>(_owedSamples), 0.0f);
    _owedSamples -= static_cast<double>(_block.size());

    const auto spokenEnd = _waiting.begin() + std::min(std::ssize(_block), std::ssize(_waiting));
    std::copy(_waiting.begin(), spokenEnd, _block.begin());
    _waiting.erase(_waiting.begin(), spokenEnd);
    if (_isCapturing) {
        _ring.Write(_block);
    }
}

} // namespace Brindle
