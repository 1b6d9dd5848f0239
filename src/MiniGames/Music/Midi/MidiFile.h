#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brindle::Music {

/// A file that is not a standard MIDI file, or is cut short.
class MidiFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MidiEvent {
    static constexpr int MetaCommand = 255;

    long Tick = 0;
    double TimeMilliseconds = 0;
    int Track = 0;
    /// The status's upper half for channel messages (0x80 to 0xE0), 0xF0 for system exclusive, 255 for meta events.
    int Command = 0;
    int Channel = 0;
    int Data1 = 0;
    int Data2 = 0;
    int MetaType = 0;
    std::string Text;

    bool IsNoteOn() const { return Command == 0x90 && Data2 > 0; }
    bool IsNoteOff() const { return Command == 0x80 || (Command == 0x90 && Data2 == 0); }
};

/// A standard MIDI file of format 0 or 1, with its tracks merged in time order and its tempo changes applied.
class MidiFile {
public:
    static MidiFile Parse(std::string name, std::span<const std::uint8_t> bytes);

    const std::string& Name() const { return _name; }
    const std::vector<MidiEvent>& Events() const { return _events; }
    int TicksPerQuarter() const { return _ticksPerQuarter; }
    long LastTick() const { return _lastTick; }
    double DurationMilliseconds() const { return TickToMilliseconds(_lastTick); }

    double TickToMilliseconds(long tick) const;
    long MillisecondsToTick(double milliseconds) const;

private:
    struct TempoChange {
        long Tick = 0;
        double Milliseconds = 0;
        double MicrosecondsPerQuarter = 500000;
    };

    void ApplyTempoMap();

    std::string _name;
    int _ticksPerQuarter = 480;
    long _lastTick = 0;
    std::vector<MidiEvent> _events;
    std::vector<TempoChange> _tempos;
};

} // namespace Brindle::Music
