#pragma once

#include "Engine/Core/Fields.h"

#include <cstddef>
#include <string>

namespace Brindle {

class FileStore;

/// A log with one JSON value a line. When it would outgrow `maximumBytes` it becomes "<name>.old", in place of the
/// one before, and starts again.
class JsonLinesFile {
public:
    JsonLinesFile(FileStore& files, std::string name, std::size_t maximumBytes = 1 << 20);

    /// Invalid UTF-8 is replaced and non-finite numbers become null.
    void Append(const Json& value);

private:
    FileStore& _files;
    std::string _name;
    std::size_t _maximumBytes;
};

} // namespace Brindle
