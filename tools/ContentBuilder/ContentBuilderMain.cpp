#include "Curriculum/LearningStep.h"
#include "Frame/Files.h"
#include "Pictures/ContactSheet.h"
#include "Steps.h"

#include <cstdlib>
#include <fmt/format.h>

using namespace Brindle;

namespace {

constexpr std::string_view Usage =
    "usage: content-builder                        builds the bundles\n"
    "       content-builder sheet PREFIX OUT.png   draws the sprites whose paths begin so\n";

/// The builder lies in the build folder of a preset, and the presets share one cache.
BuildFolders FindFolders() {
    const std::filesystem::path preset = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const char* cache = std::getenv("BRINDLE_CONTENT_CACHE");
    return {.Source = (preset / BRINDLE_CONTENT_FROM_BUILD).lexically_normal(),
            .Output = preset / "content",
            .Cache = cache != nullptr && *cache != '\0' ? cache : preset.parent_path() / "content-cache",
            .Emoji = preset / "emoji"};
}

} // namespace

/// The builder runs on every build, and these checks double its time. Its tests keep them.
extern "C" const char* __asan_default_options() { // NOLINT: the sanitizer chose the name.
    return "detect_leaks=0:detect_stack_use_after_return=0:malloc_context_size=0:quarantine_size_mb=8";
}

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    try {
        if (arguments.empty()) {
            if (const std::vector<std::string> written = BuildContent(FindFolders()); !written.empty()) {
                fmt::print("Built {}\n", fmt::join(written, ", "));
            }
        } else if (arguments.size() == 3 && arguments[0] == "sheet") {
            ContentBuild build(FindFolders());
            AddLearning(build);
            WriteWholeFile(arguments[2], AsText(DrawContactSheet(build, arguments[1]).ToPng()));
        } else {
            fmt::print(stderr, "{}", Usage);
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
