#pragma once

#include <string>
#include <string_view>

namespace Brindle {

/// Writes every byte as %XX except letters, digits, "-._~" and the characters of `alsoKept`.
std::string PercentEncode(std::string_view text, std::string_view alsoKept = {});
/// A '%' without two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);

} // namespace Brindle
