#pragma once

#include "Engine/Audio/Pcm.h"
#include "Sound/VoiceSynthesizer.h"

#include <string_view>

namespace Brindle {

/// Describes all that decides how a line sounds. Throws for an unknown voice or a text that cannot be spoken.
std::string DescribeSpeech(const SpokenLine& line);

/// Runs Festival and Flite for the lines, in the empty folder `scratch`, and returns their untrimmed sounds.
std::vector<Pcm> Speak(std::span<const SpokenLine> lines, const std::filesystem::path& scratch);

/// Keeps only letters, digits and the punctuation that shapes speech, so that no text can be read as code or options.
std::string ToSpeakableText(std::string_view text);

} // namespace Brindle
