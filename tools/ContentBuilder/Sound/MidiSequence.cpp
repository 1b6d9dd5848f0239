/*
 * Turns a score part into timed channel messages and packs them into the bytes of a MIDI file.
 * SequencePart is the shared source: WriteMidiFile encodes its messages and ScoreRenderer.cpp
 * plays them, so a change there alters both the file and the sound. Times stay in seconds until
 * AppendTrack converts them to ticks. The sorts are stable because messages with equal times must
 * keep the order in which they were added, such as setup before the first note.
 */
#include "Sound/MidiSequence.h"

#include <algorithm>
#include <cmath>

namespace Brindle {
namespace {

constexpr int DrumChannel = 9;
constexpr int TicksPerBeat = 960;
constexpr double BendInterval = 0.005;

enum class Controller { DataEntry = 6, Volume = 7, Pan = 10, Reverb = 91, ParameterLow = 100, ParameterHigh = 101 };
enum class Meta : std::uint8_t { Text = 1, Copyright = 2, TrackName = 3, Lyric = 5, End = 0x2F, Tempo = 0x51 };

struct TrackEvent {
    double Time;
    Bytes Data;
};

// The wheel's 14-bit value rests at 8192 and travels as two 7-bit halves, low half first. With a
// range of 24, a bend of 12 semitones gives 12288, sent as 0 and 96; the full 24 would give 16384,
// which the clamp lowers to 16383.
MidiMessage Bend(double time, int channel, double semitones) {
    const int value = std::clamp(static_cast<int>(std::lround(8192 * (1 + semitones / WidestGlide))), 0, 16383);
    return {time, MidiCommand::Bend, channel, value & 0x7F, value >> 7};
}

void AppendBigEndian(Bytes& bytes, std::size_t value, int size) {
    while (size-- > 0) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * size)));
    }
}

// Writes seven bits per byte, highest group first, with the top bit set on all but the last: 960
// becomes 0x87 0x40. Four bytes are the most, so values must stay below 2^28.
void AppendVariableLength(Bytes& bytes, std::size_t value) {
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift != 0) {
            bytes.push_back(static_cast<std::uint8_t>(0x80 | (value >> shift)));
        }
    }
    bytes.push_back(value & 0x7F);
}

TrackEvent MetaEvent(double time, Meta type, const auto& data) {
    TrackEvent event{time, {0xFF, static_cast<std::uint8_t>(type)}};
    AppendVariableLength(event.Data, data.size());
    event.Data.insert(event.Data.end(), data.begin(), data.end());
    return event;
}

TrackEvent ChannelEvent(const MidiMessage& message) {
    TrackEvent event{message.Time,
                     {static_cast<std::uint8_t>(static_cast<int>(message.Command) | message.Channel),
                      static_cast<std::uint8_t>(message.First)}};
    // A program change has one data byte; a second would be read as the start of the next event.
    if (message.Command != MidiCommand::Program) {
        event.Data.push_back(static_cast<std::uint8_t>(message.Second));
    }
    return event;
}

// Needs at least one event, since it reads events.back(); both callers supply a track name.
void AppendTrack(Bytes& file, std::vector<TrackEvent> events, const Score& score) {
    std::ranges::stable_sort(events, {}, &TrackEvent::Time);
    events.push_back(MetaEvent(std::max(score.Length, events.back().Time), Meta::End, Bytes()));
    Bytes track;
    std::size_t lastTick = 0;
    for (const TrackEvent& event : events) {
        // Each tick comes from the absolute time, so rounding errors don't add up. At tempo 120,
        // 0.25 s is tick 480. The sort keeps the unsigned difference below from wrapping.
        const auto tick = static_cast<std::size_t>(std::llround(event.Time * score.Tempo / 60 * TicksPerBeat));
        AppendVariableLength(track, tick - lastTick);
        track.insert(track.end(), event.Data.begin(), event.Data.end());
        lastTick = tick;
    }
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    AppendBigEndian(file, track.size(), 4);
    file.insert(file.end(), track.begin(), track.end());
}

std::vector<TrackEvent> HeadingTrack(const Score& score) {
    const std::string& title = score.Title.empty() ? score.Name : score.Title;
    Bytes microsecondsPerBeat;
    AppendBigEndian(microsecondsPerBeat, std::llround(60e6 / score.Tempo), 3);
    std::vector<TrackEvent> events;
    if (!score.Copyright.empty()) {
        events.push_back(MetaEvent(0, Meta::Copyright, score.Copyright));
    }
    events.push_back(MetaEvent(0, Meta::TrackName, title));
    events.push_back(MetaEvent(0, Meta::Text, title));
    events.push_back(MetaEvent(0, Meta::Tempo, microsecondsPerBeat));
    return events;
}

} // namespace

std::vector<MidiMessage> SequencePart(const Score& score, std::size_t partIndex) {
    const ScorePart& part = score.Parts[partIndex];
    const auto index = static_cast<int>(partIndex);
    // Melodic parts step over the drum channel: index 8 plays on 8, index 9 on 10. The parser's
    // limit of 15 parts keeps the highest at 15.
    const int channel = part.IsDrums ? DrumChannel : index < DrumChannel ? index : index + 1;

    std::vector<MidiMessage> messages{{0, MidiCommand::Program, channel, part.Program}};
    // Pan -100, 0 and 100 become 1, 64 and 127. The parameter numbers must precede DataEntry,
    // which sets whichever parameter is selected.
    for (const auto [controller, value] : {std::pair{Controller::Volume, part.Volume},
                                           {Controller::Pan, 64 + part.Pan * 63 / 100},
                                           {Controller::Reverb, static_cast<int>(score.Reverb * 127)},
                                           // Registered parameter 0 is the pitch wheel's range.
                                           {Controller::ParameterHigh, 0},
                                           {Controller::ParameterLow, 0},
                                           {Controller::DataEntry, WidestGlide}}) {
        messages.push_back({0, MidiCommand::Control, channel, static_cast<int>(controller), value});
    }

    bool isBent = false;
    for (const ScoreNote& note : part.Notes) {
        // The margin keeps rounding from putting a note's end after the start of the same key's next note.
        const double held = note.Length * part.Gate - 1e-6;
        // A glide is undone only when the next note starts, so the old note's release rings on at
        // the pitch it reached.
        if (isBent) {
            messages.push_back(Bend(note.Start, channel, 0));
        }
        messages.push_back({note.Start, MidiCommand::NoteOn, channel, note.Key, note.Velocity});
        isBent = note.Glide != 0;
        // Rounding up keeps the bends at most 5 ms apart, and the last one reaches the whole
        // glide: 0.012 s held gives three bends, 4 ms apart.
        const int bendCount = isBent ? static_cast<int>(std::ceil(held / BendInterval)) : 0;
        for (int step = 1; step <= bendCount; ++step) {
            const double share = static_cast<double>(step) / bendCount;
            messages.push_back(Bend(note.Start + held * share, channel, note.Glide * share));
        }
        messages.push_back({note.Start + held, MidiCommand::NoteOff, channel, note.Key, 0});
    }
    std::ranges::stable_sort(messages, {}, &MidiMessage::Time);
    return messages;
}

Bytes WriteMidiFile(const Score& score) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    AppendBigEndian(file, score.Parts.size() + 1, 2);
    AppendBigEndian(file, TicksPerBeat, 2);
    AppendTrack(file, HeadingTrack(score), score);
    for (std::size_t index = 0; index < score.Parts.size(); ++index) {
        std::vector<TrackEvent> events{MetaEvent(0, Meta::TrackName, score.Parts[index].Name)};
        // Lyrics are added before the messages, so a lyric stays ahead of a note with the same
        // start.
        for (const ScoreLyric& lyric : score.Parts[index].Lyrics) {
            events.push_back(MetaEvent(lyric.Start, Meta::Lyric, lyric.Text));
        }
        std::ranges::transform(SequencePart(score, index), std::back_inserter(events), ChannelEvent);
        AppendTrack(file, std::move(events), score);
    }
    return file;
}

} // namespace Brindle
