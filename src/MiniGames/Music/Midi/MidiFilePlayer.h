#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Music/Midi/MidiFile.h"
#include "Platform/Music/MidiSynthesizer.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Brindle::Music {

/// Plays a list of MIDI files on the game clock: it keeps the position, follows the tempo map and hands out each
/// frame's events, meta events with their track numbers included. With a synthesiser it sends the channel messages
/// there as they fall due, so that the song is heard; without one it makes no sound of its own.
class MidiFilePlayer final : public Component {
public:
    explicit MidiFilePlayer(std::vector<MidiFile> songs, std::unique_ptr<IMidiSynthesizer> synthesizer = nullptr)
        : _songs(std::move(songs)), _synthesizer(std::move(synthesizer)) {}

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// From the start of the current file.
    void Replay();
    /// Silences the notes that sound, and keeps the place.
    void ClearAllSound();

    void Next();
    void Previous();
    int CurrentIndex() const { return _currentIndex; }
    /// Stops the one that plays. Both are refused, with false, for a file that the list does not have.
    bool SelectByIndex(int index);
    bool SelectByName(const std::string& name);
    /// -1 when the list has no such file.
    int FindName(const std::string& name) const;
    int SongCount() const { return static_cast<int>(_songs.size()); }

    bool IsPlaying() const { return _state == PlayState::Playing; }
    bool IsPaused() const { return _state == PlayState::Paused; }
    double PositionMilliseconds() const { return _position; }
    void SetPositionMilliseconds(double position);
    double DurationMilliseconds() const;
    long CurrentTick() const;
    void SetCurrentTick(long tick);
    long LastTick() const;
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool HasSynthesizer() const { return _synthesizer != nullptr; }
    /// Whether a note of the current play still sounds.
    bool AreAllNotesOff() const;

    Event<> OnPlayStart;
    Event<> OnPlayEnd;
    Event<const std::vector<MidiEvent>&> OnEvents;

protected:
    /// Late, so that a pause from any script of the frame holds the song where the recording and the clock stop too.
    void LateUpdate() override;

private:
    enum class PlayState { Stopped, Playing, Paused };

    const MidiFile* Current() const;
    void Deliver(double until);
    void Track(const MidiEvent& event);
    /// The next event to hand out is the first after this position.
    void SeekEvents();

    std::vector<MidiFile> _songs;
    std::unique_ptr<IMidiSynthesizer> _synthesizer;
    int _currentIndex = 0;
    PlayState _state = PlayState::Stopped;
    double _position = 0;
    size_t _nextEvent = 0;
    float _volume = 1;
    std::array<std::array<bool, 128>, 16> _soundingNotes{};
};

} // namespace Brindle::Music
