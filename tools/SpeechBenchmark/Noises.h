#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

struct Noise {
    std::string Name;
    double Level = 0;
    std::vector<float> Samples;
};

/// Recordings of 3.5 s without speech: silence, hiss, rumble, hum, clicks, knocks and beeps, each at several levels.
std::vector<Noise> MakeNoises(std::mt19937& random);

/// Where a word is heard. `Quiet` is a quiet room near the microphone; the others are harder.
enum class Room { Quiet, Noisy, Television, CheapMicrophone, FarMicrophone };

inline constexpr Room HarderRooms[] = {Room::Noisy, Room::Television, Room::CheapMicrophone, Room::FarMicrophone};

std::string_view NameOf(Room room);

/// A word as the microphone hears it in the room: 0.75 s before it, 3.5 s in all. `television` is other speech, at
/// least as long, that plays behind the child in `Room::Television`.
std::vector<float> InRoom(std::vector<float> word, Room room, std::span<const float> television, std::mt19937& random);

} // namespace Brindle
