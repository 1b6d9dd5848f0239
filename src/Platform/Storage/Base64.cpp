/*
 * Turns bytes into padded Base64 and back, three bytes to four symbols, through a 24-bit number in
 * each direction. Encoding reads the alphabet by index, and decoding reads a reverse table built
 * from that same alphabet at compile time. Decoding is strict: a wrong length, a foreign symbol or
 * stray low bits all end in the same exception.
 */
#include "Platform/Storage/Base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Brindle::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t NotInAlphabet = 0xFF;

// Indexes go through unsigned char because a plain char above 127 may be negative. Real values
// stop at 63, so the marker cannot collide with one.
constexpr std::array<std::uint8_t, 256> DecodingTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(NotInAlphabet);
    for (std::size_t index = 0; index < Alphabet.size(); ++index) {
        table[static_cast<unsigned char>(Alphabet[index])] = static_cast<std::uint8_t>(index);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> Sextets = DecodingTable();

[[noreturn]] void Reject() {
    throw std::invalid_argument("The text is not Base64");
}

std::uint32_t SextetOf(char symbol) {
    const std::uint8_t sextet = Sextets[static_cast<unsigned char>(symbol)];
    if (sextet == NotInAlphabet) {
        Reject();
    }
    return sextet;
}

} // namespace

std::string Encode(std::string_view bytes) {
    // The text starts as all padding, so a short last group only overwrites the symbols it has: 1
    // to 3 bytes give 4 symbols, 4 bytes give 8.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* out = text.data();
    std::size_t index = 0;
    for (; index + 3 <= bytes.size(); index += 3, out += 4) {
        const std::uint32_t triple = in[index] << 16 | in[index + 1] << 8 | in[index + 2];
        out[0] = Alphabet[triple >> 18];
        out[1] = Alphabet[triple >> 12 & 63];
        out[2] = Alphabet[triple >> 6 & 63];
        out[3] = Alphabet[triple & 63];
    }
    // One byte 0x4D becomes 0x4D0000, whose top sextets 19 and 16 give "TQ==".
    if (const std::size_t rest = bytes.size() - index; rest > 0) {
        const std::uint32_t triple = in[index] << 16 | (rest == 2 ? in[index + 1] << 8 : 0);
        out[0] = Alphabet[triple >> 18];
        out[1] = Alphabet[triple >> 12 & 63];
        if (rest == 2) {
            out[2] = Alphabet[triple >> 6 & 63];
        }
    }
    return text;
}

std::string Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Reject();
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t index = 0; index < text.size(); index += 4) {
        const bool isLast = index + 4 == text.size();
        const std::size_t symbols = isLast ? 4 - padding : 4;
        std::uint32_t quad = 0;
        for (std::size_t each = 0; each < 4; ++each) {
            // Padding counts as zero bits only at the very end; an equals sign anywhere else is
            // looked up and rejected. "TR==" gives 0x4D1000, whose low bits are not zero, so it is
            // refused below.
            quad = quad << 6 | (each < symbols ? SextetOf(text[index + each]) : 0);
        }
        bytes += static_cast<char>(quad >> 16);
        if (symbols > 2) {
            bytes += static_cast<char>(quad >> 8 & 0xFF);
        }
        if (symbols > 3) {
            bytes += static_cast<char>(quad & 0xFF);
        }
        // Bits below the last whole byte must be zero, or two texts would give the same bytes.
        if ((symbols == 2 && (quad & 0xFFFF) != 0) || (symbols == 3 && (quad & 0xFF) != 0)) {
            Reject();
        }
    }
    return bytes;
}

} // namespace Brindle::Base64
