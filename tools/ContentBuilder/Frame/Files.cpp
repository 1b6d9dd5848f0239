/*
 * Reads and writes whole files, and reports failures of the file system as a ContentError that
 * names the file.
 */
#include "Frame/Files.h"

#include "Frame/ContentError.h"

#include <fmt/format.h>
#include <fstream>
#include <random>

namespace Brindle {

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw ContentError(file.string(), error.message());
    }
    std::string contents(size, '\0');
    // A file that has shrunk since its size was taken fails here, as the read must fill the whole
    // string.
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::ssize(contents))) {
        throw ContentError(file.string(), "cannot be read");
    }
    return contents;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    // A failure is left to show below, when the draft cannot be opened.
    std::filesystem::create_directories(file.parent_path(), error);
    std::random_device random;
    // The draft lies beside the file, so the rename stays within one folder, and the random part
    // keeps parallel writers of one file apart.
    const std::filesystem::path draft = fmt::format("{}.{:x}{:x}.draft", file.string(), random(), random());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(contents.data(), std::ssize(contents));
    // Closing flushes, so a full disk shows before the rename and the old file stays.
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, file, error);
    }
    if (!stream || error) {
        std::filesystem::remove(draft, error);
        throw ContentError(file.string(), "cannot be written");
    }
}

} // namespace Brindle
