#pragma once

#include "Engine/Audio/SampleReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Brindle {

struct SoundFormat {
    int Frequency = 0;
    int Channels = 0;
    int FrameCount = 0;
};

/// Reads an Ogg Vorbis file's format from its first and last pages, which costs far less than starting a decoder.
std::optional<SoundFormat> ProbeVorbis(std::span<const std::uint8_t> file);

/// A decoder that keeps its file alive. A damaged file reads as ending early.
std::unique_ptr<ISampleReader> OpenVorbis(std::shared_ptr<const std::vector<std::uint8_t>> file);

} // namespace Brindle
