/*
 * Parses a standard MIDI file into one list of events in time order and converts between ticks and
 * milliseconds. Parse checks the header, reads each track through a ByteReader limited to that
 * track's bytes, sorts the merged events by tick and then applies the tempo map. The sort has to
 * come before the map, because both conversions search the tempo changes as a sorted list.
 * Malformed input throws MidiFileError, so no half-read file is returned.
 */
#include "MiniGames/Music/Midi/MidiFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace Brindle::Music {

namespace {

constexpr int TempoMetaType = 0x51;
constexpr int EndOfTrackMetaType = 0x2F;

/// Reads big-endian numbers and variable-length quantities, and refuses to read past its end.
class ByteReader {
public:
    // Keeps only views, so the bytes and the name used in error messages must outlive the reader.
    ByteReader(std::span<const std::uint8_t> bytes, std::string_view what) : _bytes(bytes), _what(what) {}

    bool AtEnd() const { return _position >= _bytes.size(); }
    size_t Position() const { return _position; }

    std::uint8_t Byte() {
        Need(1);
        return _bytes[_position++];
    }
    // The first byte ends up highest: 0x01 0xE0 gives 480. Four bytes are the most that the result
    // can hold.
    std::uint32_t Number(int size) {
        std::uint32_t value = 0;
        for (int index = 0; index < size; ++index) {
            value = value << 8 | Byte();
        }
        return value;
    }
    // Each byte adds seven bits, and a set top bit means that another follows. 0x81 0x48 gives 1 *
    // 128 + 72 = 200.
    std::uint32_t Variable() {
        std::uint32_t value = 0;
        for (int index = 0; index < 4; ++index) {
            const std::uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        throw MidiFileError(fmt::format("{}: a length runs over four bytes", _what));
    }
    std::span<const std::uint8_t> Take(size_t size) {
        Need(size);
        const auto taken = _bytes.subspan(_position, size);
        _position += size;
        return taken;
    }
    std::string Chunk() {
        const auto id = Take(4);
        return {id.begin(), id.end()};
    }

private:
    void Need(size_t size) const {
        // Compares with what is left instead of adding size to the position, so a huge length
        // cannot overflow the sum and pass.
        if (_bytes.size() - std::min(_position, _bytes.size()) < size) {
            throw MidiFileError(fmt::format("{}: cut short at byte {}", _what, _position));
        }
    }

    std::span<const std::uint8_t> _bytes;
    std::string_view _what;
    size_t _position = 0;
};

int DataBytes(int command) {
    return command == 0xC0 || command == 0xD0 ? 1 : 2;
}

// Takes the reader by value, over one track's bytes, so a bad length inside the track cannot run
// into the next one. Events are appended, and lastTick only grows, across all tracks.
void ReadTrack(ByteReader track, int trackNumber, std::vector<MidiEvent>& events, long& lastTick) {
    long tick = 0;
    int runningStatus = 0;
    while (!track.AtEnd()) {
        // Times in a track are distances from the event before, so they are summed.
        tick += static_cast<long>(track.Variable());
        MidiEvent event{.Tick = tick, .Track = trackNumber};
        int status = track.Byte();
        // A byte below 0x80 is already the first data byte, and the status of the last channel
        // message applies again. After 0x90 0x3C 0x64, the bytes 0x3E 0x64 are another note on
        // channel 0.
        if (status < 0x80) {
            if (runningStatus == 0) {
                throw MidiFileError(fmt::format("track {}: data without a status", trackNumber));
            }
            event.Data1 = status;
            status = runningStatus;
        } else if (status < 0xF0) {
            runningStatus = status;
            event.Data1 = track.Byte();
        }
        if (status == 0xFF) {
            event.Command = MidiEvent::MetaCommand;
            event.MetaType = track.Byte();
            const auto data = track.Take(track.Variable());
            event.Text.assign(data.begin(), data.end());
            if (event.MetaType == EndOfTrackMetaType) {
                // The end marker is not stored, but its tick counts, so silence after the last
                // note is part of the duration. Bytes behind it in the track are ignored.
                lastTick = std::max(lastTick, tick);
                return;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            event.Command = 0xF0;
            // The payload is skipped, yet an event without data is still recorded at this tick.
            track.Take(track.Variable());
        } else if (status >= 0xF0) {
            throw MidiFileError(fmt::format("track {}: status {:#x} has no place in a file", trackNumber, status));
        } else {
            event.Command = status & 0xF0;
            event.Channel = status & 0x0F;
            if (DataBytes(event.Command) == 2) {
                event.Data2 = track.Byte();
            }
        }
        lastTick = std::max(lastTick, tick);
        events.push_back(std::move(event));
    }
    throw MidiFileError(fmt::format("track {} has no end", trackNumber));
}

} // namespace

MidiFile MidiFile::Parse(std::string name, std::span<const std::uint8_t> bytes) {
    MidiFile file;
    file._name = std::move(name);
    ByteReader reader(bytes, file._name);
    if (reader.Chunk() != "MThd" || reader.Number(4) != 6) {
        throw MidiFileError(file._name + ": not a standard MIDI file");
    }
    const std::uint32_t format = reader.Number(2);
    const std::uint32_t trackCount = reader.Number(2);
    const std::uint32_t division = reader.Number(2);
    // With the top bit set, the division counts ticks in video frames and not in quarters, which
    // the tempo arithmetic here cannot use. A zero would become a divisor.
    if (format > 1 || (division & 0x8000) != 0 || division == 0) {
        throw MidiFileError(
            fmt::format("{}: format {} with division {:#x} is not played", file._name, format, division));
    }
    file._ticksPerQuarter = static_cast<int>(division);
    for (std::uint32_t track = 0; track < trackCount; ++track) {
        if (reader.Chunk() != "MTrk") {
            throw MidiFileError(fmt::format("{}: track {} is missing", file._name, track));
        }
        const std::uint32_t length = reader.Number(4);
        ReadTrack(ByteReader(reader.Take(length), file._name), static_cast<int>(track), file._events, file._lastTick);
    }
    // Has to be stable: events on the same tick keep their order within a track, and lower tracks
    // come first. Otherwise a note's end and its next start on one tick could swap.
    std::ranges::stable_sort(file._events, {}, &MidiEvent::Tick);
    file.ApplyTempoMap();
    return file;
}

void MidiFile::ApplyTempoMap() {
    // Starts with the default tempo at tick 0, so both conversions find an entry before the first
    // change.
    _tempos = {TempoChange{}};
    for (const MidiEvent& event : _events) {
        if (event.Command == MidiEvent::MetaCommand && event.MetaType == TempoMetaType && event.Text.size() == 3) {
            // Char may be signed, so without the cast a byte above 0x7F would turn negative and
            // spoil the shifts.
            const auto byte = [&](int index) { return static_cast<std::uint8_t>(event.Text[index]); };
            const double tempo = byte(0) << 16 | byte(1) << 8 | byte(2);
            // A quarter of no length would stop time, and turning times back into ticks would divide by it.
            if (tempo == 0) {
                throw MidiFileError(fmt::format("{}: a tempo of 0 at tick {}", _name, event.Tick));
            }
            // The change's own time is worked out with the tempos added so far, so changes must
            // come in tick order.
            _tempos.push_back({event.Tick, TickToMilliseconds(event.Tick), tempo});
        }
    }
    for (MidiEvent& event : _events) {
        event.TimeMilliseconds = TickToMilliseconds(event.Tick);
    }
}

// Uses the last change at or before the tick. At 480 ticks per quarter and the default tempo, tick
// 480 is at 500 ms. If the tempo becomes 250000 there, tick 960 is at 500 + 250 = 750 ms.
double MidiFile::TickToMilliseconds(long tick) const {
    const auto after = std::ranges::upper_bound(_tempos, tick, {}, &TempoChange::Tick);
    const TempoChange& tempo = after == _tempos.begin() ? _tempos.front() : *std::prev(after);
    return tempo.Milliseconds +
           static_cast<double>(tick - tempo.Tick) * tempo.MicrosecondsPerQuarter / 1000.0 / _ticksPerQuarter;
}

// The inverse, searched by time. In the same example 750 ms gives 480 + 480 = 960; a fraction of a
// tick is cut off.
long MidiFile::MillisecondsToTick(double milliseconds) const {
    const auto after = std::ranges::upper_bound(_tempos, milliseconds, {}, &TempoChange::Milliseconds);
    const TempoChange& tempo = after == _tempos.begin() ? _tempos.front() : *std::prev(after);
    return tempo.Tick + static_cast<long>((milliseconds - tempo.Milliseconds) * 1000.0 * _ticksPerQuarter /
                                          tempo.MicrosecondsPerQuarter);
}

} // namespace Brindle::Music
