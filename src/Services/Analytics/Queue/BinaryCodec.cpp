/*
 * Encodes and decodes the integers and texts of a queue file, byte by byte, so the machine's own
 * byte order does not matter. Every read goes through Take, which moves the view forward, so
 * values must be read in the order and sizes in which they were written.
 */
#include "Services/Analytics/Queue/BinaryCodec.h"

#include <stdexcept>

namespace Brindle {

namespace {

constexpr int BitsInGroup = 7;
// Five groups carry 35 bits, enough for any 32-bit length.
constexpr int MostGroups = 5;
constexpr std::uint64_t MoreFollows = 0x80;

} // namespace

void BinaryWriter::WriteText(std::string_view text) {
    std::uint64_t length = text.size();
    // The low seven bits go first, and a set top bit says that more follow. A length of 300 is
    // written as AC 02: 44 with the top bit set, then 300 >> 7 = 2.
    for (; length >= MoreFollows; length >>= BitsInGroup) {
        Bytes.push_back(static_cast<char>(length | MoreFollows));
    }
    Bytes.push_back(static_cast<char>(length));
    Bytes.append(text);
}

// A negative value arrives sign-extended and only its low bytes are kept, so -1 as an int32 gives
// four FF bytes.
void BinaryWriter::WriteInteger(std::uint64_t value, size_t size) {
    for (size_t index = 0; index < size; ++index) {
        Bytes.push_back(static_cast<char>(value >> (8 * index)));
    }
}

std::string BinaryReader::ReadText() {
    std::uint64_t length = 0;
    for (int group = 0; group < MostGroups; ++group) {
        const std::uint64_t byte = ReadInteger(1);
        length |= (byte & ~MoreFollows) << (BitsInGroup * group);
        if (byte < MoreFollows) {
            return std::string(Take(length));
        }
    }
    throw std::runtime_error("the length of a text does not end");
}

std::uint64_t BinaryReader::ReadInteger(size_t size) {
    const std::string_view bytes = Take(size);
    std::uint64_t value = 0;
    for (size_t index = 0; index < size; ++index) {
        // Without the unsigned char, a byte from 0x80 up could turn negative and set all the
        // higher bits.
        value |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
    }
    return value;
}

std::string_view BinaryReader::Take(std::uint64_t count) {
    // Checked before the cut, since substr would quietly return a shorter view.
    if (count > _rest.size()) {
        throw std::runtime_error("it ends too early");
    }
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

} // namespace Brindle
