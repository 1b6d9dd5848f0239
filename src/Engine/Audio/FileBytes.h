#pragma once

#include "Engine/Assets/Bytes.h"

namespace Brindle {

/// The unsigned little-endian number in `size` bytes at `offset`, which the caller has checked to be in range.
inline std::uint64_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < size; ++index) {
        value |= std::uint64_t{bytes[offset + index]} << (8 * index);
    }
    return value;
}

/// Whether the bytes at `offset` spell `tag`.
inline bool HasTag(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view tag) {
    return offset <= bytes.size() && AsText(bytes).substr(offset).starts_with(tag);
}

} // namespace Brindle
