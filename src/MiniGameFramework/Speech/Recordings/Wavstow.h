#pragma once

#include "Engine/Audio/AudioClip.h"

#include <filesystem>

/// Writes clips as 16-bit WAV files.
namespace Brindle::Wavstow {

enum class Silence { Keep, Trim };

/// Adds ".wav" to a name without it, makes the folder, and replaces any file that is there.
void Save(std::filesystem::path file, const AudioClip& clip, Silence silence = Silence::Keep);

} // namespace Brindle::Wavstow
