#pragma once

#include "Sound/Score.h"

#include <cstdint>

namespace Brindle {

/// The pitch wheel's range, in semitones.
constexpr int WidestGlide = 24;

/// The upper half of a channel message's status byte.
enum class MidiCommand : std::uint8_t { NoteOff = 0x80, NoteOn = 0x90, Control = 0xB0, Program = 0xC0, Bend = 0xE0 };

struct MidiMessage {
    double Time = 0.0;
    MidiCommand Command = MidiCommand::NoteOn;
    int Channel = 0;
    int First = 0;
    int Second = 0;
};

/// The messages that play one part of a score, in time order.
std::vector<MidiMessage> SequencePart(const Score& score, std::size_t partIndex);

/// A standard MIDI file of format 1: a track with the title, copyright and tempo, then one for each part with its
/// name and lyrics.
Bytes WriteMidiFile(const Score& score);

} // namespace Brindle
