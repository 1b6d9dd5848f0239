/*
 * Reads built content out of a zip file: plain files by name, and sprites by a table that places
 * each on a page image. The constructor opens the archive and loads the table and the names, which
 * then stay fixed. FindSprite hands out sprites that share one PageSource for each page, and the
 * page's PNG is read only when Decode is called. The archive and the page map have a mutex each.
 * Sprites hold the archive through their source, so they can outlive the Bundle.
 */
#include "Engine/Assets/Bundle.h"

#include "Engine/Assets/SpriteTable.h"

#include <algorithm>
#include <fmt/format.h>
#include <mutex>
#include <zip.h>

namespace Brindle {
namespace {

/// A damaged header must not make us ask for all the memory there is.
constexpr zip_uint64_t LargestFile = zip_uint64_t{1} << 30;

/// An open zip file. libzip allows one reader at a time.
class Archive {
public:
    explicit Archive(const std::filesystem::path& file) : _file(file.string()) {
        std::error_code sizeError;
        _fileSize = std::filesystem::file_size(file, sizeError);
        int code = 0;
        _zip.reset(zip_open(file.c_str(), ZIP_RDONLY, &code));
        if (!_zip) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            // Copied, because the text belongs to `error`, which must be released before Fail
            // throws.
            const std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            Fail(reason);
        }
    }

    std::vector<std::string> Names() const {
        const std::scoped_lock lock(_mutex);
        std::vector<std::string> names;
        const zip_int64_t count = zip_get_num_entries(_zip.get(), 0);
        for (zip_int64_t index = 0; index < count; ++index) {
            if (const char* name = zip_get_name(_zip.get(), index, 0)) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    // Holds the lock for the whole read; the entry, declared later, is closed before the lock is
    // released. A name that is not found gives nothing, while a damaged entry throws.
    std::optional<Bytes> Read(std::string_view name) const {
        const std::scoped_lock lock(_mutex);
        zip_stat_t status;
        if (zip_stat(_zip.get(), std::string(name).c_str(), 0, &status) != 0) {
            return std::nullopt;
        }
        if (status.size > LargestFile) {
            Fail(fmt::format("{} is too large", name));
        }
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(_zip.get(), status.index, 0),
                                                                       zip_fclose);
        if (!entry) {
            Fail(fmt::format("{}: {}", name, zip_strerror(_zip.get())));
        }
        // The header's size is only a claim: memory grows with what the entry really yields, from at most the file's
        // own size, which is all that a stored entry can hold.
        Bytes bytes(std::min<zip_uint64_t>(status.size, _fileSize));
        std::size_t filled = 0;
        while (true) {
            // A 100000-byte entry in a 1000-byte file fills 1000 bytes, then 65536, then 100000,
            // where the loop ends. A short read also ends it, and the size check below then fails.
            // The data pointer is taken anew each round because resize may move the buffer.
            const zip_int64_t count = zip_fread(entry.get(), bytes.data() + filled, bytes.size() - filled);
            if (count < 0) {
                Fail(fmt::format("{} is damaged", name));
            }
            filled += static_cast<std::size_t>(count);
            if (filled < bytes.size() || bytes.size() == status.size) {
                break;
            }
            bytes.resize(std::min<zip_uint64_t>(status.size, std::max<std::size_t>(2 * bytes.size(), 1 << 16)));
        }
        // The checksum is compared only when a read meets the end.
        char beyond = 0;
        // One more read must give 0: a positive count means more data than the header states, a
        // negative one an error such as a wrong checksum.
        if (filled != status.size || zip_fread(entry.get(), &beyond, 1) != 0) {
            Fail(fmt::format("{} is damaged", name));
        }
        return bytes;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw BundleError(fmt::format("Cannot read the bundle {}: {}", _file, reason));
    }

private:
    std::string _file;
    std::uintmax_t _fileSize = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, zip_discard};
    mutable std::mutex _mutex;
};

class PageSource final : public PictureSource {
public:
    PageSource(std::shared_ptr<const Archive> archive, int page) : _archive(std::move(archive)), _page(page) {}

    // Reads and decodes anew at each call. The archive's lock is released before the PNG is
    // decoded, so decoding does not hold up other readers.
    Picture Decode(PictureTier tier) const override {
        const std::string name = SpriteTable::PageFileName(_page, tier);
        const std::optional<Bytes> file = _archive->Read(name);
        if (!file) {
            _archive->Fail(name + " is missing");
        }
        return Picture::FromPng(*file);
    }

private:
    std::shared_ptr<const Archive> _archive;
    int _page;
};

// A bundle without a table simply has no sprites. Read stays outside the `try`, as its BundleError
// already names the bundle.
SpriteTable ReadSpriteTable(const Archive& archive) {
    const std::optional<Bytes> file = archive.Read(SpriteTable::FileName);
    try {
        return file ? SpriteTable::FromText(AsText(*file)) : SpriteTable{};
    } catch (const std::exception& error) {
        archive.Fail(fmt::format("its sprite table is damaged: {}", error.what()));
    }
}

} // namespace

struct Bundle::Contents {
    std::shared_ptr<const Archive> Zip;
    std::vector<std::string> FileNames;
    SpriteTable Sprites;
    // Guards Pages alone; the other members do not change after the constructor.
    std::mutex PagesMutex;
    /// Weak, so that a page's texture can go when its last sprite does.
    std::map<int, std::weak_ptr<const PictureSource>> Pages;
};

Bundle::Bundle(const std::filesystem::path& file) : _contents(std::make_shared<Contents>()) {
    _contents->Zip = std::make_shared<Archive>(file);
    _contents->Sprites = ReadSpriteTable(*_contents->Zip);
    _contents->FileNames = _contents->Zip->Names();
    // Hides names such as ".pages/0-0.png" from FileNames and HasFile, though Read still finds
    // them.
    std::erase_if(_contents->FileNames, [](const std::string& name) { return name.starts_with('.'); });
    // HasFile's binary search depends on this order.
    std::sort(_contents->FileNames.begin(), _contents->FileNames.end());
}

const std::vector<std::string>& Bundle::FileNames() const {
    return _contents->FileNames;
}

std::vector<std::string> Bundle::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, row] : _contents->Sprites.Rows) {
        names.push_back(name);
    }
    return names;
}

bool Bundle::HasFile(std::string_view name) const {
    return std::binary_search(FileNames().begin(), FileNames().end(), name);
}

std::optional<Bytes> Bundle::Read(std::string_view name) const {
    return _contents->Zip->Read(name);
}

Sprite Bundle::FindSprite(std::string_view name) const {
    const auto found = _contents->Sprites.Rows.find(name);
    if (found == _contents->Sprites.Rows.end()) {
        return {};
    }
    const SpriteTable::Row& row = found->second;
    // Held from look-up to store, so that two threads asking for one page get the same source. A
    // new or expired entry locks to null and is filled again.
    const std::scoped_lock lock(_contents->PagesMutex);
    std::shared_ptr<const PictureSource> source = _contents->Pages[row.Page].lock();
    if (!source) {
        source = std::make_shared<PageSource>(_contents->Zip, row.Page);
        _contents->Pages[row.Page] = source;
    }
    return {std::move(source), row.Description};
}

} // namespace Brindle
