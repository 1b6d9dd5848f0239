#pragma once

#include "Engine/Assets/Bytes.h"

#include <string>

namespace Brindle {

/// A file of a bundle or of another archive.
struct OutputFile {
    std::string Path;
    Bytes Contents;
};

/// An uncompressed zip file that ends with `comment`. The same files always give the same bytes.
Bytes MakeZip(std::span<const OutputFile> files, std::string_view comment = "");

} // namespace Brindle
