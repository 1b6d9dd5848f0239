#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Brindle::Music {

inline void AppendNumber(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

/// A format 1 file at 480 ticks a quarter, with these tracks' bytes.
inline std::vector<std::uint8_t> MakeMidi(const std::vector<std::vector<std::uint8_t>>& tracks) {
    std::vector<std::uint8_t> bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    AppendNumber(bytes, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendNumber(bytes, 480, 2);
    for (const auto& track : tracks) {
        bytes.insert(bytes.end(), {'M', 'T', 'r', 'k'});
        AppendNumber(bytes, static_cast<std::uint32_t>(track.size()), 4);
        bytes.insert(bytes.end(), track.begin(), track.end());
    }
    return bytes;
}

inline void AppendMeta(std::vector<std::uint8_t>& track, std::uint8_t delta, std::uint8_t type, std::string_view text) {
    track.insert(track.end(), {delta, 0xFF, type, static_cast<std::uint8_t>(text.size())});
    track.insert(track.end(), text.begin(), text.end());
}

/// Track 0 holds the tempo (120 bpm, then 60 from tick 480), a title and a copyright; track 1 is named "tune" and has
/// lyrics and one note at tick 960 that lasts a quarter.
inline std::vector<std::uint8_t> TwoTrackSong() {
    std::vector<std::uint8_t> conductor{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
    AppendMeta(conductor, 0, 0x01, "@TOld MacDonald");
    AppendMeta(conductor, 0, 0x02, "Ours");
    conductor.insert(conductor.end(), {0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> tune;
    AppendMeta(tune, 0, 0x03, "tune");
    AppendMeta(tune, 0, 0x05, "@Xword");
    AppendMeta(tune, 0, 0x05, "Old/Mac");
    // Running status: the note off is a note on of velocity 0.
    tune.insert(tune.end(), {0x87, 0x40, 0x90, 60, 100, 0x83, 0x60, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
    return MakeMidi({conductor, tune});
}

/// One track at 120 bpm whose only note lasts the given number of seconds, for a song that is long enough to play
/// along.
inline std::vector<std::uint8_t> SongOfSeconds(int seconds) {
    // 480 ticks a quarter at two quarters a second; a delta of up to 21 bits takes three bytes.
    const std::uint32_t ticks = static_cast<std::uint32_t>(seconds) * 960;
    std::vector<std::uint8_t> tune{0x00, 0x90, 60, 100};
    tune.insert(tune.end(), {static_cast<std::uint8_t>(0x80 | ((ticks >> 14) & 0x7F)),
                             static_cast<std::uint8_t>(0x80 | ((ticks >> 7) & 0x7F)),
                             static_cast<std::uint8_t>(ticks & 0x7F), 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
    return MakeMidi({tune});
}

} // namespace Brindle::Music
