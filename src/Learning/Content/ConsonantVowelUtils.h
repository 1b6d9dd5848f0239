#pragma once

#include <string_view>

/// Chooses between "a" and "an" by the sound that a text starts with: "an hour", but "a unicorn".
namespace Brindle::ConsonantVowelUtils {

inline constexpr std::string_view AArticle = "a";
inline constexpr std::string_view AnArticle = "an";

/// The article for the first word of the text; "a" when there is no word.
std::string_view ChooseArticle(std::string_view text);

bool IsFirstSoundConsonant(std::string_view text);
bool IsFirstSoundVowel(std::string_view text);

} // namespace Brindle::ConsonantVowelUtils
