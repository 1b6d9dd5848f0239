/*
 * Plays the selected song against the frame clock, passing its events to the synthesizer, if there
 * is one, and to listeners. LateUpdate moves the position on and Deliver sends what has fallen
 * due, with _nextEvent marking the first event not yet sent. Position and _nextEvent must agree,
 * so code that moves one also sets the other.
 */
#include "MiniGames/Music/Midi/MidiFilePlayer.h"

#include "Engine/Core/Time.h"

#include <algorithm>

namespace Brindle::Music {

// Null when the index selects no song, which callers check or rule out beforehand.
const MidiFile* MidiFilePlayer::Current() const {
    return _currentIndex >= 0 && _currentIndex < SongCount() ? &_songs[_currentIndex] : nullptr;
}

void MidiFilePlayer::Play() {
    if (!Current() || _state == PlayState::Playing) {
        return;
    }
    // Only a stopped song starts over; a paused one goes on from its position. OnPlayStart fires
    // in both cases, but not from UnPause.
    if (_state == PlayState::Stopped) {
        _position = 0;
        _nextEvent = 0;
    }
    _state = PlayState::Playing;
    OnPlayStart.Invoke();
}

void MidiFilePlayer::Pause() {
    if (_state == PlayState::Playing) {
        _state = PlayState::Paused;
        // Held notes would ring on through the pause.
        if (_synthesizer) {
            _synthesizer->SoundOff();
        }
    }
}

void MidiFilePlayer::UnPause() {
    if (_state == PlayState::Paused) {
        _state = PlayState::Playing;
    }
}

// Leaves the position where it is; the next Play rewinds it.
void MidiFilePlayer::Stop() {
    _state = PlayState::Stopped;
    ClearAllSound();
}

void MidiFilePlayer::Replay() {
    Stop();
    Play();
}

void MidiFilePlayer::ClearAllSound() {
    _soundingNotes = {};
    if (_synthesizer) {
        _synthesizer->SoundOff();
    }
}

void MidiFilePlayer::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_synthesizer) {
        _synthesizer->SetVolume(_volume);
    }
}

void MidiFilePlayer::Next() {
    // Wraps from the last song to the first. The max avoids a division by zero when there are no
    // songs, and SelectByIndex then refuses index 0.
    SelectByIndex((_currentIndex + 1) % std::max(SongCount(), 1));
}

void MidiFilePlayer::Previous() {
    SelectByIndex((_currentIndex + SongCount() - 1) % std::max(SongCount(), 1));
}

bool MidiFilePlayer::SelectByIndex(int index) {
    // A refused index changes nothing, so the current song plays on. An unknown name arrives here
    // as -1 from FindName.
    if (index < 0 || index >= SongCount()) {
        return false;
    }
    Stop();
    _currentIndex = index;
    _position = 0;
    _nextEvent = 0;
    return true;
}

bool MidiFilePlayer::SelectByName(const std::string& name) {
    return SelectByIndex(FindName(name));
}

int MidiFilePlayer::FindName(const std::string& name) const {
    const auto found = std::ranges::find(_songs, name, &MidiFile::Name);
    return found == _songs.end() ? -1 : static_cast<int>(found - _songs.begin());
}

void MidiFilePlayer::SetPositionMilliseconds(double position) {
    _position = std::clamp(position, 0.0, DurationMilliseconds());
    // The ends of notes that are sounding may be jumped over, so they are silenced now.
    ClearAllSound();
    SeekEvents();
}

double MidiFilePlayer::DurationMilliseconds() const {
    return Current() ? Current()->DurationMilliseconds() : 0;
}

long MidiFilePlayer::CurrentTick() const {
    return Current() ? Current()->MillisecondsToTick(_position) : 0;
}

void MidiFilePlayer::SetCurrentTick(long tick) {
    if (Current()) {
        SetPositionMilliseconds(Current()->TickToMilliseconds(tick));
    }
}

long MidiFilePlayer::LastTick() const {
    return Current() ? Current()->LastTick() : 0;
}

bool MidiFilePlayer::AreAllNotesOff() const {
    return std::ranges::none_of(_soundingNotes,
                                [](const auto& channel) { return std::ranges::any_of(channel, std::identity()); });
}

void MidiFilePlayer::SeekEvents() {
    if (!Current()) {
        _nextEvent = 0;
        return;
    }
    const auto& events = Current()->Events();
    // Events exactly at the position count as sent, which matches Deliver, where the limit is
    // included.
    _nextEvent = static_cast<size_t>(std::ranges::upper_bound(events, _position, {}, &MidiEvent::TimeMilliseconds) -
                                     events.begin());
    // Events at the very start are still to come when playing from there.
    if (_position <= 0) {
        _nextEvent = 0;
    }
}

void MidiFilePlayer::LateUpdate() {
    if (_state != PlayState::Playing) {
        return;
    }
    const double until = _position + Time::DeltaTime() * 1000.0;
    // Runs before the end check, so the last events still go out in the frame that ends the song.
    Deliver(until);
    _position = std::min(until, DurationMilliseconds());
    if (until >= DurationMilliseconds()) {
        // Stops before telling listeners, so one that calls Play from OnPlayEnd finds the player
        // stopped and starts the song again.
        Stop();
        OnPlayEnd.Invoke();
    }
}

void MidiFilePlayer::Deliver(double until) {
    const auto& events = Current()->Events();
    std::vector<MidiEvent> batch;
    for (; _nextEvent < events.size() && events[_nextEvent].TimeMilliseconds <= until; ++_nextEvent) {
        const MidiEvent& event = events[_nextEvent];
        Track(event);
        // Only channel messages reach the synthesizer, with the status byte put together again:
        // 0x90 on channel 2 is sent as 0x92. Meta and system exclusive events go to listeners
        // alone.
        if (_synthesizer && event.Command >= 0x80 && event.Command < 0xF0) {
            _synthesizer->Send(event.Command | event.Channel, event.Data1, event.Data2);
        }
        batch.push_back(event);
    }
    // Listeners get one batch for the frame, after the synthesizer has had its events, and no call
    // when nothing was due.
    if (!batch.empty()) {
        OnEvents.Invoke(batch);
    }
}

void MidiFilePlayer::Track(const MidiEvent& event) {
    if (event.IsNoteOn()) {
        // The mask keeps the note index within 0 to 127.
        _soundingNotes[event.Channel][event.Data1 & 0x7F] = true;
    } else if (event.IsNoteOff()) {
        _soundingNotes[event.Channel][event.Data1 & 0x7F] = false;
    }
}

} // namespace Brindle::Music
