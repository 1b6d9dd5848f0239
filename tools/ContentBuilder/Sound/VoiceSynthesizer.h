#pragma once

#include "Engine/Assets/Bytes.h"
#include "Frame/ContentKey.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Brindle {

/// What to say, and who says it: "narrator" (also the empty name), "second", "customer1" to "customer4", "boy" or
/// "girl". A text without letters or digits gives 0.1 s of silence.
struct SpokenLine {
    std::string Text;
    std::string Voice;
    /// Relative to the voice's own slow pace.
    double Speed = 1.0;
};

/// Covers all that a line's clip depends on. Throws std::runtime_error for an unknown voice or an unspeakable text.
ContentKey KeyOf(const SpokenLine& line);

/// Turns texts into slow, clear, trimmed clips of one loudness.
class VoiceSynthesizer {
public:
    /// Each clip is kept below `cacheFolder`, under its own text and voice.
    explicit VoiceSynthesizer(std::filesystem::path cacheFolder);

    /// One Ogg Vorbis file for each line, in order. Pass many lines in one call: they are spoken in batches on all
    /// cores. Throws std::runtime_error, with the reason, for an unknown voice or a failing synthesiser.
    std::vector<Bytes> Synthesize(std::span<const SpokenLine> lines) const;

private:
    std::filesystem::path _cacheFolder;
};

} // namespace Brindle
