#pragma once

#include "Engine/Audio/Pcm.h"

#include <filesystem>
#include <memory>

namespace Brindle {

/// Records all that is heard from its making on, on the engine's clock. It takes the place of any other output, and
/// its recording ends when another takes its own.
class MixRecorder {
public:
    MixRecorder();

    const Pcm& Sound() const { return *_sound; }
    /// Writes what has been recorded so far. Throws std::runtime_error if it cannot.
    void SaveWav(const std::filesystem::path& file) const;

private:
    class Output;

    std::shared_ptr<Pcm> _sound;
};

} // namespace Brindle
