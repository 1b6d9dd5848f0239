/*
 * Puts playback, song choice and position of one MIDI player behind a single component. Playback
 * and position calls go straight through to the player, while changes of song also keep an index
 * here, and the event handler fills three strings that the getters expose.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Music/Midi/MidiFilePlayer.h"

#include <string>

namespace Brindle::Music {

// With Yes, Next and Previous stop the song and wait for its notes before they move; with No they
// move at once.
enum class WaitNotesOff { No, Yes };

/// The game's hold on the MIDI player, which runs nearly silent beside the recorded track, and the texts that the
/// song's meta events carry.
class MidiManagerScript final : public Component {
public:
    static constexpr float PlayerVolume = 0.001f;

    MidiManagerScript(MidiFilePlayer& midiFilePlayer, WaitNotesOff waitNotesOff)
        : _midiFilePlayer(midiFilePlayer), _isWaitNotesOff(waitNotesOff == WaitNotesOff::Yes) {}

    void Play() { _midiFilePlayer.Play(); }
    void Pause() { _midiFilePlayer.Pause(); }
    void UnPause() { _midiFilePlayer.UnPause(); }
    void Stop() { _midiFilePlayer.Stop(); }
    void Restart() { _midiFilePlayer.Replay(); }
    void Clear() { _midiFilePlayer.ClearAllSound(); }
    void Next();
    void Previous();
    void SetMidiIndex(int index);
    void SetMidiName(const std::string& name);
    int CurrentIndexPlaying() const { return _currentIndexPlaying; }
    // Start sets PlayerVolume, so a volume given before then is overwritten.
    void SetVolume(float volume) { _midiFilePlayer.SetVolume(volume); }
    float GetVolume() const { return _midiFilePlayer.Volume(); }
    double GetCurrentTimePosition() const { return _midiFilePlayer.PositionMilliseconds(); }
    void SetCurrentTimePosition(double newTimePosition) { _midiFilePlayer.SetPositionMilliseconds(newTimePosition); }
    double GetTimeDuration() const { return _midiFilePlayer.DurationMilliseconds(); }
    long GetCurrentTick() const { return _midiFilePlayer.CurrentTick(); }
    void SetCurrentTick(long newTick) { _midiFilePlayer.SetCurrentTick(newTick); }
    long GetTickDuration() const { return _midiFilePlayer.LastTick(); }

    /// Collects the texts of meta events 1 to 6.
    void OnNotesMidi(const std::vector<MidiEvent>& events);

    // Each entry ends in a line break, and entries stand in the order in which the player handed
    // out their events.
    const std::string& InfoLyrics() const { return _infoLyrics; }
    const std::string& InfoCopyright() const { return _infoCopyright; }
    const std::string& InfoSeqTrackName() const { return _infoSeqTrackName; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    // May span several frames, so Next and Previous can return before the song has changed.
    Task<> MoveWhenNotesAreOff(int step);
    void MoveTo(int index);
    void OnPlayStart() {}
    void OnPlayEnd() {}

    // Not owned: the player must outlive this component.
    MidiFilePlayer& _midiFilePlayer;
    bool _isWaitNotesOff;
    // MoveTo wraps it into the list and SetMidiIndex refuses one outside it; with an empty list it
    // stays 0.
    int _currentIndexPlaying = 0;
    std::string _infoLyrics;
    std::string _infoCopyright;
    std::string _infoSeqTrackName;
};

} // namespace Brindle::Music
