#pragma once

#include "Engine/Audio/AudioClip.h"

#include <memory>
#include <span>
#include <string>

namespace Brindle {

/// A General MIDI instrument bank that plays channel messages as they come. Its sound is a clip that never ends: play
/// it once, and the notes sent afterwards are heard in it. Until the bank is loaded, which happens away from the main
/// thread, messages are dropped and the clip is silent.
class IMidiSynthesizer {
public:
    virtual ~IMidiSynthesizer() = default;

    virtual bool IsReady() const = 0;
    /// Neither ready nor given up yet.
    virtual bool IsLoading() const = 0;
    /// A channel message: the status byte, with its channel, and its one or two data bytes.
    virtual void Send(int status, int first, int second) = 0;
    /// Silences at once every note of every channel, and releases the pedals.
    virtual void SoundOff() = 0;
    /// 0 to 1, on top of the level at which the bank sounds as the game's music.
    virtual void SetVolume(float volume) = 0;
    virtual AudioClip Output() const = 0;
};

/// The sound banks looked for, in this order.
std::span<const std::string> MidiSoundBankPaths();

/// A synthesiser over the first sound bank found. Without one, or if the bank cannot be read, it logs why and gives
/// null, and the caller plays without it.
std::unique_ptr<IMidiSynthesizer> CreateMidiSynthesizer(std::span<const std::string> soundBankPaths, float musicGain);

} // namespace Brindle
