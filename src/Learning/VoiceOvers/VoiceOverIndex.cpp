/*
 * Maps search names to takes, finds the longest recorded runs in a list of tokens, and converts
 * the map to and from bytes. The binary form is an entry count, then for each entry its search
 * name, a clip count and the clip names. Counts are four bytes, low byte first; strings have a
 * length prefix of one to five bytes. Read and Write have to agree on this layout.
 */
#include "Learning/VoiceOvers/VoiceOverIndex.h"

#include "Learning/VoiceOvers/VoiceOverNames.h"

#include <cstdint>
#include <stdexcept>

namespace Brindle {
namespace {

constexpr unsigned LengthBitsPerByte = 7;
constexpr unsigned MoreLengthBytesFollow = 0x80;
constexpr unsigned MaxLengthBytes = 5;

[[noreturn]] void Refuse(const std::string& reason) {
    throw std::runtime_error("Damaged voice-over index: " + reason);
}

/// Reads little-endian counts and length-prefixed strings, trusting none of them.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _left(bytes) {}

    std::int32_t ReadCount() {
        std::uint32_t value = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) {
            value |= ReadByte() << shift;
        }
        return static_cast<std::int32_t>(value);
    }

    // Each length byte gives seven bits, lowest first, and its top bit says that another follows.
    // The bytes AC 02 (hex) give 44 + (2 << 7) = 300.
    std::string ReadString() {
        std::uint64_t length = 0;
        for (unsigned i = 0; i < MaxLengthBytes; ++i) {
            const std::uint64_t byte = ReadByte();
            length |= (byte & ~MoreLengthBytesFollow) << (i * LengthBitsPerByte);
            if (byte < MoreLengthBytesFollow) {
                return std::string(Take(length));
            }
        }
        Refuse("a length has more than five bytes");
    }

private:
    std::uint32_t ReadByte() { return static_cast<unsigned char>(Take(1).front()); }

    // All reading passes through here, so this one check keeps every count and string within the
    // bytes that are left.
    std::string_view Take(std::uint64_t count) {
        if (count > _left.size()) {
            Refuse("it ends too early");
        }
        const std::string_view taken = _left.substr(0, count);
        _left.remove_prefix(count);
        return taken;
    }

    std::string_view _left;
};

void WriteCount(std::string& bytes, std::size_t count) {
    for (unsigned shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(count >> shift);
    }
}

void WriteString(std::string& bytes, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= MoreLengthBytesFollow; length >>= LengthBitsPerByte) {
        bytes += static_cast<char>(length | MoreLengthBytesFollow);
    }
    bytes += static_cast<char>(length);
    bytes += text;
}

} // namespace

void VoiceOverIndex::Add(std::string searchName, Takes clipNames) {
    // The key is copied, not moved, so that the message can still show it.
    if (!_searchNameToClipName.try_emplace(searchName, std::move(clipNames)).second) {
        Refuse("the search name " + searchName + " occurs twice");
    }
}

std::vector<VoiceOverIndex::Match> VoiceOverIndex::Cover(const std::vector<std::string>& tokens) const {
    std::vector<Match> matches;
    const int count = static_cast<int>(tokens.size());
    for (int start = 0; start < count;) {
        // With "a_b" and "c" recorded, the tokens a, b, c are tried as "a_b_c", then as "a_b",
        // which matches at 0; the next step starts at 2 and finds "c".
        int length = count - start;
        const Takes* takes = Find(VoiceOverSearchName({tokens, start, length}));
        while (!takes && length > 1) {
            takes = Find(VoiceOverSearchName({tokens, start, --length}));
        }
        matches.push_back({start, takes});
        // An unrecorded token leaves the length at 1, so the loop still moves on.
        start += length;
    }
    return matches;
}

void VoiceOverIndex::Read(std::string_view bytes) {
    Reader reader(bytes);
    for (std::int32_t entriesLeft = reader.ReadCount(); entriesLeft > 0; --entriesLeft) {
        std::string searchName = reader.ReadString();
        const std::int32_t clipCount = reader.ReadCount();
        if (clipCount < 0) {
            Refuse("the clip count of " + searchName + " is negative");
        }
        // No space is reserved from clipCount, as a damaged count could be huge; reading then
        // fails where the bytes end.
        Takes clipNames;
        for (std::int32_t i = 0; i < clipCount; ++i) {
            clipNames.push_back(reader.ReadString());
        }
        Add(std::move(searchName), std::move(clipNames));
    }
}

std::string VoiceOverIndex::Write() const {
    std::string bytes;
    WriteCount(bytes, _searchNameToClipName.size());
    for (const auto& [searchName, clipNames] : _searchNameToClipName) {
        WriteString(bytes, searchName);
        WriteCount(bytes, clipNames.size());
        for (const std::string& clipName : clipNames) {
            WriteString(bytes, clipName);
        }
    }
    return bytes;
}

// An entry without takes counts as not recorded, so a list returned from here has at least one
// item to draw. The pointer leads into the map and holds as long as the entry does.
const VoiceOverIndex::Takes* VoiceOverIndex::Find(std::string_view searchName) const {
    const auto entry = _searchNameToClipName.find(searchName);
    return entry == _searchNameToClipName.end() || entry->second.empty() ? nullptr : &entry->second;
}

} // namespace Brindle
