/*
 * Wraps libsodium's random numbers, SHA-256, text encodings and password hashes in functions that
 * take and return standard strings. Those that draw random bytes or handle passwords start the
 * library first, and a failed start becomes an exception.
 */
#include "Platform/Security/Crypto.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Brindle::Crypto {

namespace {

// `sodium_init` returns 1 when the library is already running, so repeated calls do no harm; only
// a negative result is a failure.
void RequireSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("The cryptographic library could not start");
    }
}

// An empty view may hold a null pointer, so a valid one is passed in its place.
const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

} // namespace

std::string RandomBytes(std::size_t count) {
    RequireSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string RandomText(std::size_t length, std::string_view alphabet) {
    RequireSodium();
    std::string text(length, '\0');
    for (char& character : text) {
        // `randombytes_uniform` avoids the bias of a plain remainder. For an empty alphabet it
        // gives 0, and `at` then throws.
        character = alphabet.at(randombytes_uniform(static_cast<std::uint32_t>(alphabet.size())));
    }
    return text;
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()), Unsigned(bytes), bytes.size());
    return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The extra byte is the terminator, which lands on the string's own: 16 bytes give 32 digits
    // and a null.
    sodium_bin2hex(text.data(), text.size() + 1, Unsigned(bytes), bytes.size());
    return text;
}

std::string ToBase64(std::string_view bytes) {
    constexpr int Variant = sodium_base64_VARIANT_ORIGINAL;
    // The library's length counts the terminator: 3 bytes need 5, of which the string holds 4.
    std::string text(sodium_base64_encoded_len(bytes.size(), Variant) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, Unsigned(bytes), bytes.size(), Variant);
    return text;
}

std::string FromBase64(std::string_view text) {
    // Decoding never lengthens the text, so its size is enough room; "AAAA" is cut from 4 bytes to
    // 3 below.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw std::invalid_argument("The text is not Base64");
    }
    bytes.resize(size);
    return bytes;
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
    RequireSodium();
    const bool isStandard = cost == PasswordCost::Standard;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), std::string(password).c_str(), password.size(),
                          isStandard ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          isStandard ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
        throw std::runtime_error("Not enough memory to hash the password");
    }
    return hash.data();
}

bool VerifyPassword(std::string_view password, const std::string& hash) {
    RequireSodium();
    // The cost is read from the hash itself, so both kinds of `PasswordCost` verify alike.
    return crypto_pwhash_str_verify(hash.c_str(), std::string(password).c_str(), password.size()) == 0;
}

} // namespace Brindle::Crypto
