/*
 * Escapes and unescapes text byte by byte, with no regard to its character encoding. Decoding
 * leaves a '+' alone instead of reading it as a space.
 */
#include "Platform/Http/PercentEncoding.h"

#include <fmt/format.h>

#include <charconv>

namespace Brindle {

namespace {

bool IsUnreserved(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' || character == '_' ||
           character == '~';
}

} // namespace

std::string PercentEncode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        if (IsUnreserved(character) || alsoKept.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The cast keeps bytes above 127 from turning negative where char is signed. An é in
            // UTF-8, the bytes C3 and A9, becomes %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: for "%4G" parsing stops after the 4, so the '%' is copied
        // and reading goes on at the 4.
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

} // namespace Brindle
