/*
 * Checks the encoder and decoder against fixed vectors and against Crypto::ToBase64, then gives
 * Decode malformed texts that must throw.
 */
#include "Platform/Security/Crypto.h"
#include "Platform/Storage/Base64.h"

#include <gtest/gtest.h>

namespace Brindle {

TEST(Base64, MatchesTheStandardAndCryptosForm) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    std::string every;
    for (int byte = 0; byte < 256; ++byte) {
        every += static_cast<char>(byte);
    }
    // Stored caches were written by the other encoder.
    for (std::size_t length : {254u, 255u, 256u}) {
        // The lengths cover the three endings: 254 is 3 * 84 + 2 and takes one padding sign, 255
        // takes none, and 256 leaves one byte over and takes two.
        const std::string bytes = every.substr(0, length);
        EXPECT_EQ(Base64::Encode(bytes), Crypto::ToBase64(bytes));
        EXPECT_EQ(Base64::Decode(Crypto::ToBase64(bytes)), bytes);
    }
}

TEST(Base64, RejectsAnythingButWholePaddedText) {
    // "Zh==" and "Zm9=" have the right length and padding, but their last letter sets bits that
    // belong to no byte, so a second spelling of "f" and "fo" is refused.
    for (const char* text : {"Zg=", "Zg", "Zh==", "Zm9=", "Z===", "====", "Zm9v!A==", "Zg==Zg==", "Zm 9v", "Zm9v\n"}) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
    }
}

} // namespace Brindle
