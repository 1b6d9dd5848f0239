#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Brindle {

/// Throws ContentError.
std::string ReadWholeFile(const std::filesystem::path& file);
/// Makes the folders, and replaces the file in one step so that no reader sees half of it. Throws ContentError.
void WriteWholeFile(const std::filesystem::path& file, std::string_view contents);

} // namespace Brindle
