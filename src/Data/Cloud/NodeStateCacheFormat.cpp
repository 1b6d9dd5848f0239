/*
 * Packs the node states of all users into one string of bytes and reads them back. `Encode`
 * appends its fields one after another, and `Decode` takes them off the front of a view that
 * shrinks with each step, so the two must keep the same order. Numbers are stored as they lie in
 * memory, which ties the bytes to the byte order and struct layout of the program that wrote them.
 */
#include "Data/Cloud/NodeStateCacheFormat.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Brindle {

namespace {

// The header and the number of users; for each user its id and number of states; for each state its identifier, levels
// and flags. A text is its length and its bytes.
constexpr std::string_view Header = "NodeStates1";
// Each flag has a bit of its own in one byte: a state both unsent and assumed is stored as 3.
constexpr std::uint8_t UnsentFlag = 1;
constexpr std::uint8_t AssumedFlag = 2;
using Count = std::uint32_t;

template <class T>
void Put(std::string& bytes, const T& value) {
    // `KnowledgeLevelEntity` is written whole through here, so a change to its fields changes the
    // stored format as well.
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutText(std::string& bytes, std::string_view text) {
    // "abc" takes seven bytes: four for the length 3, then the letters.
    Put(bytes, static_cast<Count>(text.size()));
    bytes += text;
}

std::string_view TakeBytes(std::string_view& bytes, size_t count) {
    // Lengths come from the stored bytes themselves, so a damaged one may ask for more than is
    // left. It throws here, before anything is read.
    if (count > bytes.size()) {
        throw std::runtime_error("it is cut short");
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    // Copied rather than cast, because a value that follows a text can lie at an unaligned
    // address.
    std::memcpy(&value, TakeBytes(bytes, sizeof value).data(), sizeof value);
    return value;
}

std::string TakeText(std::string_view& bytes) {
    const Count size = Take<Count>(bytes);
    return std::string(TakeBytes(bytes, size));
}

} // namespace

std::string NodeStateCacheFormat::Encode(const Entries& users) {
    std::string bytes(Header);
    Put(bytes, static_cast<Count>(users.size()));
    for (const auto& [userId, states] : users) {
        PutText(bytes, userId);
        Put(bytes, static_cast<Count>(states.size()));
        for (const auto& [identifier, cached] : states) {
            PutText(bytes, identifier);
            Put(bytes, cached.State->KnowledgeLevels);
            Put(bytes, static_cast<std::uint8_t>(cached.IsUnsent * UnsentFlag | cached.IsAssumed * AssumedFlag));
        }
    }
    return bytes;
}

auto NodeStateCacheFormat::Decode(std::string_view bytes) -> Entries {
    if (TakeBytes(bytes, Header.size()) != Header) {
        throw std::runtime_error("it holds no node states");
    }
    Entries users;
    for (Count usersLeft = Take<Count>(bytes); usersLeft > 0; --usersLeft) {
        CachedNodeStates& states = users[TakeText(bytes)];
        for (Count statesLeft = Take<Count>(bytes); statesLeft > 0; --statesLeft) {
            const std::string identifier = TakeText(bytes);
            auto state = std::make_shared<LanguageNodeStateEntity>(identifier, Take<KnowledgeLevelEntity>(bytes));
            const auto flags = Take<std::uint8_t>(bytes);
            // `Encode` wrote the identifiers in the map's order, so each belongs at the end, and
            // the hint saves the search. `SendCount` is not stored and starts at 0 again.
            states.try_emplace(states.end(), identifier, std::move(state), (flags & UnsentFlag) != 0,
                               (flags & AssumedFlag) != 0);
        }
    }
    return users;
}

} // namespace Brindle
