// The sing-along's song, a standard MIDI file from its bundle.
#include "FuzzTarget.h"
#include "MiniGames/Music/Midi/MidiFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle::Music;
    try {
        const MidiFile song = MidiFile::Parse("song.mid", {data, size});
        // What the game asks of a song while it plays it.
        (void)song.DurationMilliseconds();
        for (const MidiEvent& event : song.Events()) {
            (void)song.MillisecondsToTick(event.TimeMilliseconds);
        }
    } catch (const MidiFileError&) {
        // The only failure that the game expects: it says the song cannot be played.
    }
    return 0;
}
