/*
 * Formats amounts and sentences for display, and hashes text.
 */
#include "Foundation/Utils/StringExtensions.h"

#include "Platform/Security/Crypto.h"

#include <cctype>

namespace Brindle::StringExtensions {

// Picks the unit by size: 123456789 gives "123M", 12345678 "12.3M", 150000 "150K" and 12345
// "12.3K". The tests must run from the largest down. Smaller and negative amounts are written out
// with up to two places.
std::string KiloFormat(Decimal amount) {
    constexpr auto Grouped = Decimal::Grouping::Thousands;
    if (amount >= 100'000'000) {
        return amount.MovePointLeft(6).ToString(0, Grouped) + "M";
    }
    if (amount >= 10'000'000) {
        return amount.MovePointLeft(6).ToString(1) + "M";
    }
    if (amount >= 100'000) {
        return amount.MovePointLeft(3).ToString(0, Grouped) + "K";
    }
    if (amount >= 10'000) {
        return amount.MovePointLeft(3).ToString(1) + "K";
    }
    return amount.ToString(2, Grouped);
}

std::string ToSentenceCase(std::string_view input) {
    enum class Place { InSentence, AfterMark, SentenceStart };
    constexpr std::string_view Marks = "?!.:,;";

    std::string text;
    Place place = Place::InSentence;
    for (const unsigned char character : input) {
        const bool isSpace = std::isspace(character) != 0;
        const bool isCapital = text.empty() || place == Place::SentenceStart;
        text += static_cast<char>(isCapital ? std::toupper(character) : std::tolower(character));

        // A mark starts a new sentence only once a space follows, so "3.5M" becomes "3.5m" while
        // "hi. you" becomes "Hi. You". Further spaces keep the start pending. Commas and colons
        // count as well: "a, b" becomes "A, B".
        if (isSpace && place != Place::InSentence) {
            place = Place::SentenceStart;
        } else if (place != Place::SentenceStart && Marks.find(text.back()) != std::string_view::npos) {
            place = Place::AfterMark;
        } else {
            place = Place::InSentence;
        }
    }
    return text;
}

std::string ComputeSha256Hash(std::string_view input) {
    return Crypto::Sha256Hex(input);
}

} // namespace Brindle::StringExtensions
