#pragma once

#include "Foundation/Utils/Decimal.h"

#include <string>
#include <string_view>

namespace Brindle::StringExtensions {

/// A short text of an amount: "1,234.5", "12.3K", "1,235K", "12.3M".
std::string KiloFormat(Decimal amount);

/// Lower case, with a capital at the start and after each of ? ! . : , ; that white space follows.
std::string ToSentenceCase(std::string_view input);

/// The digest as 64 lower-case hexadecimal digits.
std::string ComputeSha256Hash(std::string_view input);

} // namespace Brindle::StringExtensions
