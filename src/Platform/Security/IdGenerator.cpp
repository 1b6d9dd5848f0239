/*
 * Formats 32 hexadecimal digits as an identifier, taken from 16 random bytes or from a hash of
 * seed and counter.
 */
#include "Platform/Security/IdGenerator.h"

#include "Platform/Security/Crypto.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

std::string Hyphenate(std::string_view hex) {
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

} // namespace

std::string RandomIdGenerator::NewId() {
    return Hyphenate(Crypto::ToHex(Crypto::RandomBytes(16)));
}

std::string SeededIdGenerator::NewId() {
    // Seed 1 hashes "1:1", then "1:2"; `Hyphenate` uses the first 32 of the 64 digits.
    return Hyphenate(Crypto::Sha256Hex(fmt::format("{}:{}", _seed, ++_count)));
}

} // namespace Brindle
