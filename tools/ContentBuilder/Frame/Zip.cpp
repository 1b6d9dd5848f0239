#include "Frame/Zip.h"

#include "Frame/ContentError.h"

#include <memory>
#include <mutex>
#include <zip.h>

namespace Brindle {
namespace {

/// The first of January 1980, the earliest day that a zip file can name.
constexpr zip_uint16_t FixedDate = (1 << 5) | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void AddEntry(zip_t* archive, const OutputFile& file) {
    zip_source_t* source = zip_source_buffer(archive, file.Contents.data(), file.Contents.size(), 0);
    const zip_int64_t index = zip_file_add(archive, file.Path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw ContentError(file.Path, zip_strerror(archive));
    }
    // Pictures and sounds are compressed already, and stored files are read at the speed of the disk.
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, index, 0, FixedDate, 0);
}

/// libzip (1.7) works out on an archive's first opening, without a lock, which sources can be written; a second
/// opening that comes in between takes the source for read-only and fails. Bundles are written in parallel.
zip_t* OpenForWriting(zip_source_t* source) {
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    const std::string reason = archive ? "" : zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        throw std::runtime_error("Cannot make a zip file: " + reason);
    }
    return archive;
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) {
        throw std::runtime_error(zip_error_strerror(zip_source_error(source)));
    }
    Bytes bytes(status.size);
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (read != std::ssize(bytes)) {
        throw std::runtime_error("Cannot read back a zip file that was made in memory");
    }
    return bytes;
}

} // namespace

Bytes MakeZip(std::span<const OutputFile> files, std::string_view comment) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    if (!memory) {
        throw std::bad_alloc();
    }
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenForWriting(memory.get()), zip_discard);
    zip_source_keep(memory.get());

    for (const OutputFile& file : files) {
        AddEntry(archive.get(), file);
    }
    const OutputFile placeholder{".empty", {}};
    if (files.empty()) {
        // libzip writes nothing at all for an archive without entries.
        AddEntry(archive.get(), placeholder);
    }
    zip_set_archive_comment(archive.get(), comment.data(), static_cast<zip_uint16_t>(comment.size()));
    if (zip_close(archive.get()) != 0) {
        throw std::runtime_error(zip_strerror(archive.get()));
    }
    std::ignore = archive.release();
    return ReadAll(memory.get());
}

} // namespace Brindle
