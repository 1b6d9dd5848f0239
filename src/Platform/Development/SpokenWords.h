#pragma once

#include "Engine/Audio/Pcm.h"

#include <string_view>

namespace Brindle {

/// Plain words, said by one of Flite's voices ("slt", "rms" or "awb"), as 16 kHz mono.
Pcm SpeakAloud(std::string_view words, std::string_view voice = "slt");

} // namespace Brindle
