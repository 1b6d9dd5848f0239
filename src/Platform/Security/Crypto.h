#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Cryptographic randomness and hashes. Nothing here follows the app's seed. Bytes travel in `std::string`.
namespace Brindle::Crypto {

std::string RandomBytes(std::size_t count);
/// A uniform choice of `length` characters from `alphabet`.
std::string RandomText(std::size_t length, std::string_view alphabet);

/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
std::string ToHex(std::string_view bytes);
/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Throws `std::invalid_argument` for any other text.
std::string FromBase64(std::string_view text);

/// `Minimal` is for tests only.
enum class PasswordCost { Standard, Minimal };

/// A slow hash that carries its own random salt and parameters.
std::string HashPassword(std::string_view password, PasswordCost cost);
bool VerifyPassword(std::string_view password, const std::string& hash);

} // namespace Brindle::Crypto
