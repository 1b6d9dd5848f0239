// A content bundle as it arrives on the disk: its zip directory, its sprite table, its files and one picture page.
#include "Engine/Assets/Bundle.h"
#include "FuzzTarget.h"

#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    // The bundle opens by its path, so each input is written to the same file of this process.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brindle-fuzz-bundle-" + std::to_string(getpid()) + ".zip");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    try {
        const Bundle bundle(file);
        for (const std::string& name : bundle.FileNames()) {
            (void)bundle.Read(name);
        }
        const std::vector<std::string> sprites = bundle.SpriteNames();
        if (!sprites.empty()) {
            if (const Sprite sprite = bundle.FindSprite(sprites.front())) {
                try {
                    (void)sprite.Source()->Decode(PictureTier::Quarter);
                } catch (...) {
                    // The texture cache draws a picture that fails to decode as nothing.
                }
            }
        }
    } catch (const BundleError&) {
        // Its users report the bundle as missing.
    }
    return 0;
}
