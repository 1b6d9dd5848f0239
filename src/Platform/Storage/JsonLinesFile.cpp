/*
 * Turns each JSON value into one line of text and appends it through the file store, passing the
 * size limit along.
 */
#include "Platform/Storage/JsonLinesFile.h"

#include "Engine/Core/Json.h"
#include "Platform/Storage/FileStore.h"

namespace Brindle {

JsonLinesFile::JsonLinesFile(FileStore& files, std::string name, std::size_t maximumBytes)
    : _files(files), _name(std::move(name)), _maximumBytes(maximumBytes) {}

void JsonLinesFile::Append(const Json& value) {
    _files.Append(_name, DumpJson(value) + '\n', _maximumBytes);
}

} // namespace Brindle
