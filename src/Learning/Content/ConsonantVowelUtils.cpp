/*
 * Picks "a" or "an" from the first word of a text. `ChooseArticle` makes the decision, by separate
 * rules for numbers, single letters and words, and the two sound tests merely compare its result.
 * Spelling decides for words unless a listed beginning overrides it.
 */
#include "Learning/Content/ConsonantVowelUtils.h"

#include "Engine/Core/Text.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Brindle::ConsonantVowelUtils {
namespace {

// Both views point to constants that outlive every call, so an article can be returned without
// copying.
struct Beginning {
    std::string_view Letters;
    std::string_view Article;
};

// Where spelling misleads. The longest beginning that matches a word wins.
constexpr Beginning Exceptions[] = {
    {"heir", AnArticle}, {"honest", AnArticle}, {"hono", AnArticle}, {"hour", AnArticle}, {"eu", AArticle},
    {"ewe", AArticle},   {"once", AArticle},    {"one", AArticle},   {"oner", AnArticle}, {"ubi", AArticle},
    {"ufo", AArticle},   {"uk", AArticle},      {"unani", AArticle}, {"uni", AArticle},   {"unid", AnArticle},
    {"unim", AnArticle}, {"unin", AnArticle},   {"ura", AArticle},   {"uri", AArticle},   {"usa", AArticle},
    {"use", AArticle},   {"usu", AArticle},     {"ute", AArticle},   {"uti", AArticle},   {"uto", AArticle},
};
constexpr std::string_view Vowels = "aeiou";
constexpr std::string_view LettersNamedWithAVowel = "aefhilmnorsx";

// Skips leading punctuation and stops at the next character that is neither letter nor digit:
// "(Hour-long" gives "hour". Text without any such character gives an empty string.
std::string FirstWordInLowerCase(std::string_view text) {
    const auto isWordCharacter = [](unsigned char character) { return std::isalnum(character) != 0; };
    const auto begin = std::ranges::find_if(text, isWordCharacter);
    return ToLower({begin, std::find_if_not(begin, text.end(), isWordCharacter)});
}

std::string_view ArticleIf(bool startsWithVowelSound) {
    return startsWithVowelSound ? AnArticle : AArticle;
}

} // namespace

std::string_view ChooseArticle(std::string_view text) {
    const std::string word = FirstWordInLowerCase(text);
    if (word.empty()) {
        return AArticle;
    }
    // Numbers go first, because "8" is also a single character and would get "a" from the letter
    // rule.
    if (std::isdigit(static_cast<unsigned char>(word.front()))) {
        // A leading 8 is always spoken with a vowel: 8, 80, 800. For 11 and 18 the whole word must
        // match, so 110 gets "a".
        return ArticleIf(word.front() == '8' || word == "11" || word == "18");
    }
    // A lone letter is read by its name: "an F", but "a U".
    if (word.size() == 1) {
        return ArticleIf(Contains(LettersNamedWithAVowel, word));
    }
    // The empty beginning has length 0, so any matching exception replaces this guess from the
    // spelling.
    Beginning best{"", ArticleIf(Contains(Vowels, word.substr(0, 1)))};
    for (const Beginning& beginning : Exceptions) {
        // Length decides, not the order of the table. "Unicorn" starts as "an" and becomes "a"
        // through "uni"; "unimportant" matches "uni" too, but the longer "unim" brings back "an".
        if (word.starts_with(beginning.Letters) && beginning.Letters.size() > best.Letters.size()) {
            best = beginning;
        }
    }
    return best.Article;
}

bool IsFirstSoundConsonant(std::string_view text) {
    // Text without a word counts as a consonant here, since `ChooseArticle` gives it "a".
    return ChooseArticle(text) == AArticle;
}

bool IsFirstSoundVowel(std::string_view text) {
    return ChooseArticle(text) == AnArticle;
}

} // namespace Brindle::ConsonantVowelUtils
