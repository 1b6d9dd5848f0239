#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace Brindle {

/// Extracts a zip archive into a folder, as plain files only. Throws when the archive is damaged, and, before writing
/// anything, when an entry would lie outside the folder.
void Unzip(std::span<const std::uint8_t> bytes, const std::filesystem::path& folder);

} // namespace Brindle
