// An archive unpacked into the data folder, as the speech model is: damaged ones fail, and no entry may land outside
// the folder.
#include "FuzzTarget.h"
#include "Platform/Storage/Unzip.h"

#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Whether anything but the folder itself appeared beside it.
bool LeftTheFolder(const fs::path& root) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.path().filename() != "model") {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    static const fs::path root = fs::temp_directory_path() / ("brindle-fuzz-unzip-" + std::to_string(getpid()));
    const fs::path folder = root / "model";
    fs::remove_all(root);
    fs::create_directories(root);
    try {
        Brindle::Unzip({data, size}, folder);
    } catch (const std::exception&) {
        // The unpacker logs the failure and tries again at the next start.
    }
    if (LeftTheFolder(root)) {
        __builtin_trap();
    }
    fs::remove_all(root);
    return 0;
}
