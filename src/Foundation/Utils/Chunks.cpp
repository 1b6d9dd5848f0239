/*
 * Joins list chunks into text and narrows string chunks in place.
 */
#include "Foundation/Utils/Chunks.h"

#include <algorithm>

namespace Brindle {

std::string ListChunkExtensions::ToString(ListChunk<std::string> chunk, std::string_view separator) {
    std::string text;
    for (int index = 0; index < chunk.Count(); ++index) {
        // Tests the result, not the index: "", "a", "", "b" joined with "-" gives "a--b", without
        // a leading separator.
        if (!text.empty()) {
            text += separator;
        }
        text += chunk[index];
    }
    return text;
}

std::string ListChunkExtensions::ToStringCombined(ListChunk<std::string> chunk, char separator) {
    return ToString(chunk, std::string_view(&separator, 1));
}

StringChunk::StringChunk(std::string_view value, int startIndex, int length)
    : _string(value), _startIndex(startIndex), _length(length) {}

StringChunk::StringChunk(std::string_view value) : StringChunk(value, 0, static_cast<int>(value.size())) {}

StringChunk& StringChunk::Skip(int count) {
    const int sourceLength = static_cast<int>(_string.size());
    _startIndex += count;
    // Landing exactly on the end is allowed and leaves an empty chunk.
    if (_startIndex > sourceLength) {
        _startIndex = std::max(sourceLength - 1, 0);
    }
    _length = std::min(_length, sourceLength - _startIndex);
    return *this;
}

// The position counts from the chunk's start, so it is the new length: "a/b/c" after Skip(2) is
// "b/c", and cutting at "/" leaves "b".
StringChunk& StringChunk::FirstCut(std::string_view separator) {
    if (const auto position = View().find(separator); position != std::string_view::npos) {
        _length = static_cast<int>(position);
    }
    return *this;
}

} // namespace Brindle
