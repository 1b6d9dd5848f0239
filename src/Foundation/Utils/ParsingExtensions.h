#pragma once

#include "Engine/Core/DateTime.h"

#include <string>
#include <string_view>

/// Conversions that are the same in every locale.
namespace Brindle::ParsingExtensions {

std::string ToStringInvariant(int value);
std::string ToStringInvariant(float value);
std::string ToStringInvariant(double value);
/// "03/01/2026 21:30:00".
std::string ToStringInvariant(DateTime value);

/// These allow a sign and surrounding blanks, and throw std::invalid_argument for malformed or out-of-range text.
int ParseIntInvariant(std::string_view text);
float ParseFloatInvariant(std::string_view text);
double ParseDoubleInvariant(std::string_view text);

} // namespace Brindle::ParsingExtensions
