/*
 * Drives the audio source that plays the recorded song, and converts between the source's seconds
 * and the milliseconds that callers use.
 */
#include "MiniGames/Music/Play/LyricsManagerScript.h"

#include "Engine/Audio/AudioSource.h"

namespace Brindle::Music {

void LyricsManagerScript::Play() {
    _audioSource.Play();
}

void LyricsManagerScript::Pause() {
    _audioSource.Pause();
}

void LyricsManagerScript::UnPause() {
    _audioSource.UnPause();
}

void LyricsManagerScript::Stop() {
    _audioSource.Stop();
}

float LyricsManagerScript::GetVolume() const {
    return _audioSource.Volume();
}

void LyricsManagerScript::SetVolume(float volume) {
    _audioSource.SetVolume(volume);
}

void LyricsManagerScript::SetLyrics(const AudioClip& audioClip) {
    _audioSource.SetClip(audioClip);
}

double LyricsManagerScript::GetCurrentTimePosition() const {
    return _audioSource.Position() * SecToMillisec;
}

void LyricsManagerScript::SetCurrentTimePosition(double newTimePositionInMillisec) {
    // The source takes seconds as a float, so 8700 becomes 8.7.
    _audioSource.SetPosition(static_cast<float>(newTimePositionInMillisec / SecToMillisec));
}

double LyricsManagerScript::GetCurrentTimeFromSamples() const {
    const int frequency = _audioSource.Clip().Frequency();
    // 22050 samples at 44100 Hz give 500. SecToMillisec is a double and multiplies first, which
    // keeps fractions of a millisecond; a frequency of 0 gives 0 instead of a division by zero.
    return frequency > 0 ? _audioSource.PositionInSamples() * SecToMillisec / frequency : 0;
}

double LyricsManagerScript::GetTimeDuration() const {
    return _audioSource.Clip().Length() * SecToMillisec;
}

} // namespace Brindle::Music
