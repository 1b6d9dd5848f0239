#pragma once

#include <string>
#include <string_view>

namespace Brindle::Base64 {

// The standard alphabet with padding, as `Crypto` writes it, but several times faster. Its time depends on the bytes,
// so secrets go through `Crypto` instead.

std::string Encode(std::string_view bytes);
/// Throws `std::invalid_argument` for anything but whole, padded Base64.
std::string Decode(std::string_view text);

} // namespace Brindle::Base64
