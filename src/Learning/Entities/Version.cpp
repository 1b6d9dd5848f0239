#include "Learning/Entities/Version.h"

#include "Engine/Core/Text.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    for (const std::string& part : Split(text, '.')) {
        const std::optional<int> number = ParseNumber<int>(part);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version._numbers.push_back(*number);
    }
    if (version._numbers.size() < 2 || version._numbers.size() > 4) {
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
    const Version lowest = min ? Parse(*min) : *this;
    const Version highest = max ? Parse(*max) : *this;
    return lowest <= *this && *this <= highest;
}

std::string Version::ToString() const {
    return fmt::format("{}", fmt::join(_numbers, "."));
}

} // namespace Brindle
