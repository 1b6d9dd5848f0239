#pragma once

#include "Platform/Storage/Disk.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Brindle {

/// Another copy of the app holds the data folder. The message is fit to show.
class DataFolderInUse : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The folder that holds everything the app keeps. It is readable by its owner only, and locked for as long as this
/// object or its process lives.
class DataFolder {
public:
    /// Throws `DataFolderInUse`, or `std::system_error` when the folder cannot be made.
    explicit DataFolder(const std::filesystem::path& root);

    /// `$XDG_DATA_HOME/brindle`.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Root() const { return _root; }

    /// Where a name such as "Records/settings.json" lies. Throws `std::invalid_argument` for one that could leave the
    /// folder: empty, absolute, or with a part that is empty or begins with a dot.
    std::filesystem::path PathOf(std::string_view name) const;

private:
    std::filesystem::path _root;
    Disk::Descriptor _lock;
};

} // namespace Brindle
