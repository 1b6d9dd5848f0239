/*
 * Writes a clip as a WAV file under a name that ends in ".wav", on request without the silence at
 * both ends.
 */
#include "MiniGameFramework/Speech/Recordings/Wavstow.h"

#include "Engine/Assets/Bytes.h"
#include "Engine/Audio/Pcm.h"
#include "Engine/Core/Text.h"
#include "Platform/Storage/Disk.h"

#include <algorithm>

namespace Brindle::Wavstow {
namespace {

std::span<const float> WithoutSilentEnds(std::span<const float> samples) {
    // A sample counts as silent when its 16-bit value is zero.
    const auto first = std::find_if(samples.begin(), samples.end(), ToInt16Sample);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), ToInt16Sample);
    // A clip without an audible sample stays whole; otherwise `last.base()` is one past the last
    // audible one.
    return first == samples.end() ? samples : std::span(first, last.base());
}

} // namespace

void Save(std::filesystem::path file, const AudioClip& clip, Silence silence) {
    if (!ToLower(file.string()).ends_with(".wav")) {
        file += ".wav";
    }
    const std::span<const float> samples =
        silence == Silence::Trim ? WithoutSilentEnds(clip.Samples()) : clip.Samples();
    Disk::MakeFolders(file.parent_path());
    Disk::Replace(file, AsText(EncodeWav(samples, clip.Frequency(), clip.Channels())));
}

} // namespace Brindle::Wavstow
