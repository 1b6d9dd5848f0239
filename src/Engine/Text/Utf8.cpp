/*
 * Converts between UTF-8 bytes and code points, one character at a time. Take checks strictly and
 * gives Replacement for what it rejects, while Append encodes the code it is given without such
 * checks.
 */
#include "Engine/Text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Brindle::Utf8 {
namespace {

size_t EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

} // namespace

char32_t Take(std::string_view& text) {
    const std::string_view bytes = text;
    const auto lead = static_cast<uint8_t>(bytes.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    // Only the lead byte is removed before the checks, so decoding resumes right after it when
    // they fail.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || length > bytes.size()) {
        return Replacement;
    }

    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return Replacement;
        }
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // The length test rejects overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    if (EncodedLength(code) != length || isSurrogate || code > 0x10FFFF) {
        return Replacement;
    }
    text.remove_prefix(length - 1);
    return code;
}

void Append(std::string& text, char32_t code) {
    constexpr std::array<uint8_t, 4> LeadMarks{0x00, 0xC0, 0xE0, 0xF0};

    size_t following = EncodedLength(code) - 1;
    // 0xE9 has one following byte and becomes C3 A9.
    text += static_cast<char>(LeadMarks[following] | code >> 6 * following);
    while (following-- > 0) {
        text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
}

} // namespace Brindle::Utf8
