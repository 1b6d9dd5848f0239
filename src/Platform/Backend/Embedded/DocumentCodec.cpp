/*
 * Turns a document into bytes and back. The encoder is a visitor that appends each value to one
 * string, calling itself for nested values; the decoder takes the same layout from the front of a
 * view and reports anything that does not fit as data loss. Both sides must change together. The
 * numbers of the tags are part of stored documents, so existing tags must keep their places.
 */
#include "Platform/Backend/Embedded/DocumentCodec.h"

#include "Platform/Backend/BackendError.h"

#include <bit>

namespace Brindle {

namespace {

// A value is its tag and then its content. Numbers take seven bits a byte, lowest first; texts, arrays and maps begin
// with their length.
enum class Tag : std::uint8_t { Null, False, True, Integer, Double, Text, Timestamp, Array, Map };

// Bounds the recursion on both sides. A field of the document itself is at depth 1 for encoder and
// decoder alike, so whatever can be encoded can also be decoded.
constexpr int MaximumDepth = 64;

class Encoder {
public:
    std::string Bytes;

    void operator()(std::nullptr_t) { Put(Tag::Null); }
    void operator()(bool value) { Put(value ? Tag::True : Tag::False); }
    // A negative number is stored as its unsigned 64-bit pattern, so -1 takes ten bytes; the
    // decoder casts it back.
    void operator()(std::int64_t value) { Put(Tag::Integer, value); }
    // The bit pattern is stored instead of a rounded text, so the value comes back exactly.
    void operator()(double value) { Put(Tag::Double, std::bit_cast<std::uint64_t>(value)); }
    // Stores the bare tick count. Changing the unit of `DateTime` would change the meaning of
    // stored times.
    void operator()(DateTime time) { Put(Tag::Timestamp, time.time_since_epoch().count()); }

    // The characters go in unchanged, which `DocumentTable::GetWhereEqual` relies on to search the
    // encoded bytes.
    void operator()(const std::string& text) {
        Put(Tag::Text, text.size());
        Bytes += text;
    }

    void operator()(const DocumentArray& array) {
        Put(Tag::Array, array.size());
        for (const DocumentValue& element : array) {
            PutNested(element);
        }
    }

    void operator()(const DocumentMap& map) {
        Put(Tag::Map, map.size());
        for (const auto& [key, value] : map) {
            PutNumber(key.size());
            Bytes += key;
            PutNested(value);
        }
    }

private:
    void Put(Tag tag) { Bytes += static_cast<char>(tag); }

    void Put(Tag tag, std::uint64_t number) {
        Put(tag);
        PutNumber(number);
    }

    // The high bit says that more bytes follow. 300 is written as AC 02: its low seven bits, 2C,
    // with the high bit set, and then 300 >> 7 = 2.
    void PutNumber(std::uint64_t number) {
        for (; number >= 0x80; number >>= 7) {
            Bytes += static_cast<char>(number | 0x80);
        }
        Bytes += static_cast<char>(number);
    }

    // Visits with this same encoder, so nested values share `Bytes` and `_depth`. After a throw
    // the depth is not restored, so the encoder must not be used again.
    void PutNested(const DocumentValue& value) {
        if (++_depth > MaximumDepth) {
            throw BackendError(BackendErrorCode::InvalidArgument, "The document is nested too deeply");
        }
        std::visit(*this, value.Content());
        --_depth;
    }

    int _depth = 0;
};

// Holds only a view, so the bytes must stay valid until decoding is done.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _rest(bytes) {}

    DocumentMap TakeDocument() {
        Require(TakeByte() == static_cast<std::uint8_t>(Tag::Map));
        DocumentMap fields = TakeMap(1);
        // Bytes left over after the map mean damage too, not just missing ones.
        Require(_rest.empty());
        return fields;
    }

private:
    [[noreturn]] static void Fail() { throw BackendError(BackendErrorCode::DataLoss, "A stored document is damaged"); }

    static void Require(bool condition) {
        if (!condition) {
            Fail();
        }
    }

    DocumentValue TakeValue(int depth) {
        Require(depth <= MaximumDepth);
        switch (static_cast<Tag>(TakeByte())) {
        case Tag::Null: return nullptr;
        case Tag::False: return false;
        case Tag::True: return true;
        case Tag::Integer: return static_cast<std::int64_t>(TakeNumber());
        case Tag::Double: return std::bit_cast<double>(TakeNumber());
        case Tag::Text: return TakeText();
        case Tag::Timestamp: return DateTime(DateTime::duration(static_cast<std::int64_t>(TakeNumber())));
        case Tag::Array: return TakeArray(depth + 1);
        case Tag::Map: return TakeMap(depth + 1);
        }
        // Reached by a byte that is none of the tags.
        Fail();
    }

    DocumentArray TakeArray(int depth) {
        DocumentArray array;
        // The count is not used to reserve space. A damaged, huge count simply runs out of bytes
        // and fails in `TakeByte`.
        for (std::uint64_t left = TakeNumber(); left > 0; --left) {
            array.push_back(TakeValue(depth));
        }
        return array;
    }

    DocumentMap TakeMap(int depth) {
        DocumentMap map;
        for (std::uint64_t left = TakeNumber(); left > 0; --left) {
            // Taken in a statement of its own: as arguments of one call, key and value could be
            // read in either order.
            const std::string_view key = TakeText();
            // Keys were written in map order, so each belongs at the end and the hint spares a
            // search.
            map.emplace_hint(map.end(), key, TakeValue(depth));
        }
        return map;
    }

    std::string_view TakeText() {
        const std::uint64_t length = TakeNumber();
        // Checked before cutting, since `substr` would quietly return a shorter text.
        Require(length <= _rest.size());
        const std::string_view text = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return text;
    }

    std::uint64_t TakeNumber() {
        std::uint64_t number = 0;
        // Ten groups of seven bits cover 64 bits. A number whose tenth byte still announces
        // another is damaged.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint64_t byte = TakeByte();
            number |= (byte & 0x7F) << shift;
            if (byte < 0x80) {
                return number;
            }
        }
        Fail();
    }

    std::uint8_t TakeByte() {
        Require(!_rest.empty());
        const auto byte = static_cast<std::uint8_t>(_rest.front());
        _rest.remove_prefix(1);
        return byte;
    }

    std::string_view _rest;
};

} // namespace

std::string EncodeDocument(const DocumentMap& fields) {
    Encoder encoder;
    encoder(fields);
    return std::move(encoder.Bytes);
}

DocumentMap DecodeDocument(std::string_view bytes) {
    return Decoder(bytes).TakeDocument();
}

} // namespace Brindle
