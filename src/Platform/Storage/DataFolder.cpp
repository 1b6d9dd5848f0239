/*
 * Claims one folder for one running instance and maps names to paths inside it. The constructor
 * makes the folder, then opens and locks it, and the lock lasts as long as the descriptor member.
 */
#include "Platform/Storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>

namespace Brindle {

namespace {

std::filesystem::path MakeOwnerOnly(const std::filesystem::path& root) {
    const std::filesystem::path folder = std::filesystem::absolute(root);
    Disk::MakeFolders(folder);
    // An existing folder keeps its mode in the step above, so the mode is set here in either case.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

bool StaysInside(std::string_view name) {
    constexpr auto Nowhere = std::string_view::npos;
    // Refusing "/." stops "a/../b", and hidden names too. A NUL would cut the path short in system
    // calls.
    return !name.empty() && !name.starts_with('/') && !name.starts_with('.') && !name.ends_with('/') &&
           name.find("/.") == Nowhere && name.find("//") == Nowhere && name.find('\0') == Nowhere;
}

} // namespace

// Locking the folder itself needs no free space and leaves no stale file after a crash.
DataFolder::DataFolder(const std::filesystem::path& root)
    : _root(MakeOwnerOnly(root)), _lock(_root, O_RDONLY | O_DIRECTORY) {
    if (flock(_lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderInUse(fmt::format("Brindle is already running on {}", _root.string()));
    }
}

std::filesystem::path DataFolder::DefaultPath() {
    return Disk::UserFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DataFolder::PathOf(std::string_view name) const {
    if (!StaysInside(name)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no name inside the data folder", name));
    }
    return _root / name;
}

} // namespace Brindle
