#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Blocking file operations for the storage classes. All throw `std::system_error`, and what they create is for the
/// owner only.
namespace Brindle::Disk {

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Number() const { return _number; }

private:
    int _number;
};

/// Which step of a write fails as on a full disk, for tests of what a failed write leaves behind.
enum class Fault { None, Write, Sync, Rename };

/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes, syncs and renames, so that the file always holds either its old or its new bytes.
void Replace(const std::filesystem::path& file, std::string_view bytes, Fault fault = Fault::None);
/// Adds all of the bytes or none.
void Append(const std::filesystem::path& file, std::string_view bytes, Fault fault = Fault::None);
/// Renames, or deletes a file or a folder with all that is in it.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
void Remove(const std::filesystem::path& fileOrFolder);
void MakeFolders(const std::filesystem::path& folder);

/// Renames a damaged file to an unused name with ".damaged" in it, and logs why. It does not throw.
void KeepAside(const std::filesystem::path& file, std::string_view reason);

/// The app's folder below the XDG folder named by `variable`, or below `fallback` in the home folder.
std::filesystem::path UserFolder(const char* variable, std::string_view fallback);

} // namespace Brindle::Disk
