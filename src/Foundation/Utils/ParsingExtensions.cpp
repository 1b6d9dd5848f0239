/*
 * Converts numbers and times to and from text, with one shared parser behind the three number
 * types.
 */
#include "Foundation/Utils/ParsingExtensions.h"

#include "Engine/Core/Text.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Brindle::ParsingExtensions {
namespace {

template <class T>
T Parse(std::string_view text) {
    std::string_view number = Trim(text);
    // Drops one plus sign before ParseNumber sees the text. "+-5" keeps its plus, since dropping
    // it would turn the text into a plain "-5".
    if (number.starts_with('+') && !number.starts_with("+-")) {
        number.remove_prefix(1);
    }
    if (const auto value = ParseNumber<T>(number)) {
        return *value;
    }
    // Quotes the text as it was given, blanks included.
    throw std::invalid_argument(fmt::format("\"{}\" is not a number, or is out of range", text));
}

} // namespace

std::string ToStringInvariant(int value) {
    return fmt::to_string(value);
}

// Has its own overload because 0.1f widened to double would print as 0.10000000149011612, not 0.1.
std::string ToStringInvariant(float value) {
    return fmt::to_string(value);
}

std::string ToStringInvariant(double value) {
    return fmt::to_string(value);
}

std::string ToStringInvariant(DateTime value) {
    return FormatDateTime(value, "MM/dd/yyyy HH:mm:ss");
}

int ParseIntInvariant(std::string_view text) {
    return Parse<int>(text);
}

float ParseFloatInvariant(std::string_view text) {
    return Parse<float>(text);
}

double ParseDoubleInvariant(std::string_view text) {
    return Parse<double>(text);
}

} // namespace Brindle::ParsingExtensions
