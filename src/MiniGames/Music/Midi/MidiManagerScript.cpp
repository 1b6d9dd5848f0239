#include "MiniGames/Music/Midi/MidiManagerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Brindle::Music {

namespace {

/// The karaoke convention: "@T" a title, "@L" a language and so on; another "@X" keeps only the text.
std::string ReadLyricText(std::string text) {
    // Both slashes become line breaks before the tag is looked at, so "/Old" gives a break and
    // then "Old", and a slash inside a tagged text breaks it too.
    std::ranges::replace(text, '\\', '\n');
    std::ranges::replace(text, '/', '\n');
    // The size check keeps text[1] in range: a lone "@" is returned as it is, while "@TFarm" gives
    // "Title: Farm".
    if (text.size() > 1 && text[0] == '@') {
        const char kind = text[1];
        const std::string rest = text.substr(2);
        switch (kind) {
        case 'K': return "Type: " + rest;
        case 'L': return "Language: " + rest;
        case 'T': return "Title: " + rest;
        case 'V': return "Version: " + rest;
        default: return rest;
        }
    }
    return text;
}

} // namespace

void MidiManagerScript::Start() {
    _midiFilePlayer.OnPlayStart.Add(this, &MidiManagerScript::OnPlayStart);
    _midiFilePlayer.OnPlayEnd.Add(this, &MidiManagerScript::OnPlayEnd);
    _midiFilePlayer.OnEvents.Add(this, &MidiManagerScript::OnNotesMidi);
    // The recording carries the whole song; the player runs along almost silently, with or without instruments.
    _midiFilePlayer.SetVolume(PlayerVolume);
}

void MidiManagerScript::OnDisable() {
    _midiFilePlayer.OnPlayStart.Remove(this, &MidiManagerScript::OnPlayStart);
    _midiFilePlayer.OnPlayEnd.Remove(this, &MidiManagerScript::OnPlayEnd);
}

void MidiManagerScript::Next() {
    if (_isWaitNotesOff) {
        MoveWhenNotesAreOff(1);
    } else {
        MoveTo(_currentIndexPlaying + 1);
    }
}

void MidiManagerScript::Previous() {
    if (_isWaitNotesOff) {
        MoveWhenNotesAreOff(-1);
    } else {
        MoveTo(_currentIndexPlaying - 1);
    }
}

Task<> MidiManagerScript::MoveWhenNotesAreOff(int step) {
    _midiFilePlayer.Stop();
    while (!_midiFilePlayer.AreAllNotesOff()) {
        co_await NextFrame();
    }
    // The index is read after the wait, so the step counts from the song that is current by then.
    MoveTo(_currentIndexPlaying + step);
}

void MidiManagerScript::MoveTo(int index) {
    // At least 1, so that an empty list does not divide by zero below.
    const int count = std::max(_midiFilePlayer.SongCount(), 1);
    // The remainder of a negative number is negative in C++, hence the added count: with 3 songs,
    // -1 gives -1, then 2, and stays 2, while 3 wraps to 0.
    _currentIndexPlaying = ((index % count) + count) % count;
    _midiFilePlayer.SelectByIndex(_currentIndexPlaying);
}

void MidiManagerScript::SetMidiIndex(int index) {
    if (index < 0 || index >= _midiFilePlayer.SongCount()) {
        Log::Error("Wrong midi index");
        return;
    }
    _currentIndexPlaying = index;
    _midiFilePlayer.SelectByIndex(index);
}

void MidiManagerScript::SetMidiName(const std::string& name) {
    // Checked before selecting, so that an unknown name leaves both the player and the index as
    // they were.
    if (_midiFilePlayer.FindName(name) < 0) {
        Log::Error("Wrong midi name");
        return;
    }
    _midiFilePlayer.SelectByName(name);
    _currentIndexPlaying = _midiFilePlayer.CurrentIndex();
}

void MidiManagerScript::OnNotesMidi(const std::vector<MidiEvent>& events) {
    for (const MidiEvent& event : events) {
        if (event.Command != MidiEvent::MetaCommand || event.MetaType < 1 || event.MetaType > 6) {
            continue;
        }
        // Types 1, 5 and 6 all land in the lyrics; 4 passes the range check but adds nothing.
        switch (event.MetaType) {
        case 2: _infoCopyright += event.Text + "\n"; break;
        case 3: _infoSeqTrackName += fmt::format("Track: {} '{}'\n", event.Track, event.Text); break;
        case 4: break;
        default: _infoLyrics += ReadLyricText(event.Text) + "\n"; break;
        }
    }
}

} // namespace Brindle::Music
