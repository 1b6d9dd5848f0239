/*
 * Translates readable sound names into General MIDI numbers by searching two fixed tables.
 * Instruments and drums have separate tables and functions because their numbers mean different
 * things: 38 is a bass program in one and the key of a snare in the other.
 */
#include "Sound/GeneralMidi.h"

#include <algorithm>
#include <span>

namespace Brindle {
namespace {

struct NamedNumber {
    std::string_view Name;
    int Number;
};

// Programs count from 0, as they are sent in MIDI messages, while printed lists often count from
// 1: the marimba is 12 here and 13 there. The table names only a selection, so gaps are normal.
constexpr NamedNumber Instruments[] = {
    {"piano", 0},          {"bright-piano", 1},   {"honky-tonk", 3},    {"electric-piano", 4},   {"harpsichord", 6},
    {"celesta", 8},        {"glockenspiel", 9},   {"music-box", 10},    {"vibraphone", 11},      {"marimba", 12},
    {"xylophone", 13},     {"bells", 14},         {"organ", 16},        {"accordion", 21},       {"harmonica", 22},
    {"guitar", 24},        {"steel-guitar", 25},  {"jazz-guitar", 26},  {"electric-guitar", 27}, {"muted-guitar", 28},
    {"bass", 32},          {"electric-bass", 33}, {"synth-bass", 38},   {"violin", 40},          {"cello", 42},
    {"pizzicato", 45},     {"harp", 46},          {"timpani", 47},      {"strings", 48},         {"slow-strings", 49},
    {"choir", 52},         {"oohs", 53},          {"trumpet", 56},      {"trombone", 57},        {"tuba", 58},
    {"muted-trumpet", 59}, {"horn", 60},          {"brass", 61},        {"saxophone", 65},       {"oboe", 68},
    {"bassoon", 70},       {"clarinet", 71},      {"piccolo", 72},      {"flute", 73},           {"recorder", 74},
    {"pan-flute", 75},     {"whistle", 78},       {"ocarina", 79},      {"square", 80},          {"saw", 81},
    {"warm-pad", 89},      {"halo-pad", 94},      {"crystal", 98},      {"banjo", 105},          {"kalimba", 108},
    {"fiddle", 110},       {"tinkle-bell", 112},  {"steel-drums", 114}, {"woodblock", 115},      {"seashore", 122},
    {"bird", 123},         {"applause", 126}};

// These are note keys of the percussion channel, where the key picks the drum and not a pitch.
constexpr NamedNumber Drums[] = {
    {"kick", 36},     {"rim", 37},      {"snare", 38},       {"clap", 39},      {"hat", 42},        {"pedal-hat", 44},
    {"low-tom", 45},  {"open-hat", 46}, {"high-tom", 48},    {"crash", 49},     {"ride", 51},       {"tambourine", 54},
    {"splash", 55},   {"cowbell", 56},  {"high-bongo", 60},  {"low-bongo", 61}, {"high-conga", 63}, {"low-conga", 64},
    {"cabasa", 69},   {"maracas", 70},  {"guiro", 73},       {"claves", 75},    {"high-block", 76}, {"low-block", 77},
    {"triangle", 81}, {"shaker", 82},   {"sleigh-bells", 83}};

// Names must match exactly, including case, so "Marimba" finds nothing. If a name were listed
// twice, the earlier entry would win. The tables have no order by name, so the search goes through
// them one by one.
std::optional<int> Find(std::span<const NamedNumber> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &NamedNumber::Name);
    return found == table.end() ? std::nullopt : std::optional(found->Number);
}

} // namespace

// Callers must test whether there is a result and not whether the number is zero, since "piano" is
// program 0.
std::optional<int> FindInstrument(std::string_view name) {
    return Find(Instruments, name);
}

std::optional<int> FindDrum(std::string_view name) {
    return Find(Drums, name);
}

} // namespace Brindle
