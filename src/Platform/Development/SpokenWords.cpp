/*
 * Has the flite program write the words to a WAV file in a temporary folder and decodes that file.
 */
#include "Platform/Development/SpokenWords.h"

#include "Engine/Assets/Bytes.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Storage/Disk.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Brindle {

Pcm SpeakAloud(std::string_view words, std::string_view voice) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "spoken.wav";
    if (std::system(fmt::format(R"(flite -voice {} -t "{}" -o "{}")", voice, words, file.string()).c_str()) != 0) {
        throw std::runtime_error("flite is missing or failed");
    }
    // The sound is decoded into memory before the folder's destructor deletes the file.
    return DecodeWav(ToBytes(Disk::Read(file).value())).value();
}

} // namespace Brindle
