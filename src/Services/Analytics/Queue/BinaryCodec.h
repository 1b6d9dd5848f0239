#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Brindle {

/// Builds a queue file: little-endian integers, and texts after their length in groups of seven bits.
class BinaryWriter {
public:
    void WriteInt32(std::int32_t value) { WriteInteger(value, sizeof(value)); }
    void WriteInt64(std::int64_t value) { WriteInteger(value, sizeof(value)); }
    void WriteText(std::string_view text);

    std::string Bytes;

private:
    void WriteInteger(std::uint64_t value, size_t size);
};

/// Reads what BinaryWriter wrote. It throws `std::runtime_error` sooner than read past the end.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _rest(bytes) {}

    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadInteger(sizeof(std::int32_t))); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadInteger(sizeof(std::int64_t))); }
    std::string ReadText();

    size_t BytesLeft() const { return _rest.size(); }

private:
    std::uint64_t ReadInteger(size_t size);
    std::string_view Take(std::uint64_t count);

    std::string_view _rest;
};

} // namespace Brindle
