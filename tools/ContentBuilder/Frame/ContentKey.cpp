/*
 * Chains hashes: the constructor and each Add hash the previous digest together with the new
 * input, so a key depends on all its inputs and on their order.
 */
#include "Frame/ContentKey.h"

#include <cstdint>
#include <sodium.h>

namespace Brindle {
namespace {

constexpr std::size_t DigestSize = 16;

const unsigned char* Raw(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

ContentKey::ContentKey(std::string_view recipe) : _digest(DigestSize, '\0') {
    // Only so that the fastest form of the hash is chosen.
    [[maybe_unused]] static const int started = sodium_init();
    Add(recipe);
}

ContentKey& ContentKey::Add(std::string_view input) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, DigestSize);
    // The old digest goes first and has a fixed length, so the borders between inputs count:
    // adding "ab" gives another key than adding "a" and then "b".
    crypto_generichash_update(&state, Raw(_digest), DigestSize);
    crypto_generichash_update(&state, Raw(input), input.size());
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(_digest.data()), DigestSize);
    return *this;
}

std::string ContentKey::Text() const {
    std::string text(DigestSize * 2, '\0');
    // The extra one is for the closing zero, which lands on the string's own terminator.
    sodium_bin2hex(text.data(), text.size() + 1, Raw(_digest), DigestSize);
    return text;
}

} // namespace Brindle
