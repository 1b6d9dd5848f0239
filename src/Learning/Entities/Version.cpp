/*
 * Parses dotted version numbers into a list of integers and compares the lists number by number,
 * so 1.10 comes after 1.9.
 */
#include "Learning/Entities/Version.h"

#include "Engine/Core/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {

std::optional<Version> Version::TryParse(std::string_view text) {
    constexpr std::size_t MostNumbers = 4;
    // Selection tests the version of every candidate node, so this walks the text without making pieces of it.
    Version version;
    version._numbers.reserve(MostNumbers);
    for (std::size_t start = 0;;) {
        // With no dot left, find returns npos and min turns it into the text's end. For "1.20" the
        // pieces are 1, then 20, where dot equals the size and the loop stops.
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::optional<int> number = ParseNumber<int>(text.substr(start, dot - start));
        // Tested before the number is added, so a fifth number rejects the text.
        if (!number || *number < 0 || version._numbers.size() == MostNumbers) {
            return std::nullopt;
        }
        version._numbers.push_back(*number);
        if (dot == text.size()) {
            break;
        }
        start = dot + 1;
    }
    if (version._numbers.size() < 2) {
        return std::nullopt;
    }
    return version;
}

Version Version::Parse(std::string_view text) {
    if (std::optional<Version> version = TryParse(text)) {
        return *version;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
}

bool Version::IsInRange(const std::optional<std::string>& min, const std::optional<std::string>& max) const {
    // An absent bound becomes this version itself, which always passes. A malformed bound throws.
    const Version lowest = min ? Parse(*min) : *this;
    const Version highest = max ? Parse(*max) : *this;
    return lowest <= *this && *this <= highest;
}

std::string Version::ToString() const {
    return fmt::format("{}", fmt::join(_numbers, "."));
}

} // namespace Brindle
