#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class AudioClip;
class AudioSource;
} // namespace Brindle

namespace Brindle::Music {

/// The recorded song, with the words in it, which is what the child hears.
class LyricsManagerScript final : public Component {
public:
    static constexpr double SecToMillisec = 1000;

    explicit LyricsManagerScript(AudioSource& audioSource) : _audioSource(audioSource) {}

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    float GetVolume() const;
    void SetVolume(float volume);
    void SetLyrics(const AudioClip& audioClip);
    double GetCurrentTimePosition() const;
    void SetCurrentTimePosition(double newTimePositionInMillisec);
    double GetCurrentTimeFromSamples() const;
    double GetTimeDuration() const;

private:
    AudioSource& _audioSource;
};

} // namespace Brindle::Music
