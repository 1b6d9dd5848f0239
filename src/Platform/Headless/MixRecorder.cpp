/*
 * Installs an audio output that, rather than playing, has the mixer append its samples to a
 * buffer. The recorder and the output share ownership of that buffer, so either may go first.
 */
#include "Platform/Headless/MixRecorder.h"

#include "Engine/Assets/Bytes.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Global.h"
#include "Platform/Storage/Disk.h"

#include <cmath>

namespace Brindle {

class MixRecorder::Output final : public IAudioOutput {
public:
    explicit Output(std::shared_ptr<Pcm> sound) : _sound(std::move(sound)) {}

    void Start(AudioMixer& mixer) override { _mixer = &mixer; }

    void Advance(double seconds) override {
        _elapsed += seconds;
        std::vector<float>& samples = _sound->Samples;
        const std::size_t start = samples.size();
        // The length follows from the total time, so rounding errors do not add up. At 1000 frames
        // a second, three steps of 0.0004 s bring the total to 0, 1 and 1 frames.
        samples.resize(std::llround(_elapsed * AudioMixer::Frequency) * AudioMixer::Channels);
        _mixer->Mix(std::span(samples).subspan(start));
    }

private:
    std::shared_ptr<Pcm> _sound;
    AudioMixer* _mixer = nullptr;
    double _elapsed = 0.0;
};

MixRecorder::MixRecorder() : _sound(std::make_shared<Pcm>(Pcm{{}, AudioMixer::Frequency, AudioMixer::Channels})) {
    Global<AudioSystem>().SetOutput(std::make_unique<Output>(_sound));
}

void MixRecorder::SaveWav(const std::filesystem::path& file) const {
    Disk::Replace(std::filesystem::absolute(file),
                  AsText(EncodeWav(_sound->Samples, _sound->Frequency, _sound->Channels)));
}

} // namespace Brindle
