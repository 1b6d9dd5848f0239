#include "Platform/Storage/Unzip.h"

#include "Platform/Storage/Disk.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Brindle {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(std::span<const std::uint8_t> bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    // The library takes no bytes at all for an empty archive.
    Archive archive(source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
                    zip_discard);
    if (!archive) {
        zip_source_free(source);
        throw std::runtime_error("The archive is no zip file");
    }
    return archive;
}

std::filesystem::path CheckedName(const char* name) {
    const std::filesystem::path path = std::filesystem::path(name ? name : "").lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") {
        throw std::runtime_error("The archive's entry \"" + path.string() + "\" lies outside its folder");
    }
    return path;
}

/// No entry of ours comes near it; a damaged or hostile archive must not fill the memory or the disk.
constexpr zip_uint64_t LargestEntry = zip_uint64_t{1} << 30;

// Reading on to the end is what makes the library check the entry's checksum. The size in the header is only a
// claim, so memory grows with what the entry yields, and no further than the claim.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t archiveSize) {
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0 || (status.valid & ZIP_STAT_SIZE) == 0) {
        throw std::runtime_error("The archive is damaged");
    }
    if (status.size > LargestEntry) {
        throw std::runtime_error("The archive's entry \"" + std::string(status.name) + "\" is too large");
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    std::string contents;
    contents.reserve(std::min<zip_uint64_t>(status.size, archiveSize));
    std::array<char, 1 << 16> block;
    while (const zip_int64_t count = file ? zip_fread(file.get(), block.data(), block.size()) : -1) {
        if (count < 0 || contents.size() + count > status.size) {
            throw std::runtime_error("The archive is damaged");
        }
        contents.append(block.data(), count);
    }
    if (contents.size() != status.size) {
        throw std::runtime_error("The archive is damaged");
    }
    return contents;
}

} // namespace

void Unzip(std::span<const std::uint8_t> bytes, const std::filesystem::path& folder) {
    const Archive archive = Open(bytes);
    std::vector<std::filesystem::path> paths;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        paths.push_back(folder / CheckedName(zip_get_name(archive.get(), index, 0)));
    }

    Disk::MakeFolders(folder);
    for (std::size_t index = 0; index < paths.size(); ++index) {
        Disk::MakeFolders(paths[index].parent_path());
        if (paths[index].has_filename()) {
            Disk::Replace(paths[index], ReadEntry(archive.get(), index, bytes.size()));
        }
    }
}

} // namespace Brindle
