/*
 * Gives raw bytes one common type and converts to and from text: AsText only views the bytes,
 * which must outlive it, while ToBytes copies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Brindle {

using Bytes = std::vector<std::uint8_t>;

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
    return {first, first + text.size()};
}

} // namespace Brindle
