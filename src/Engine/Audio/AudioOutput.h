#pragma once

namespace Brindle {

class AudioMixer;

/// Where the mixed sound goes. An output pulls from the mixer, on any one thread, until it is destroyed.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void Start(AudioMixer& mixer) = 0;
    /// Tells an output without a clock of its own how much engine time has passed.
    virtual void Advance(double /*seconds*/) {}
};

} // namespace Brindle
