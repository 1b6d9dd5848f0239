/*
 * Small text helpers that read through views and build a new string only where they return one.
 * Trim is the exception: its result points into the caller's text and must not outlive it.
 */
#include "Engine/Core/Text.h"

#include <algorithm>

namespace Brindle {

namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Letters are lowered one by one during the comparison, so nothing is copied; texts of
    // different lengths are unequal.
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(WhiteSpace);
    // Text of nothing but white space ends here, since npos as a start would make substr throw.
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " the first is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each turn cuts one piece and its separator off the front of the view. "a,,b" yields "a" and
    // "" here and leaves "b" for the line after the loop.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest is added even when empty, so "a," ends with an empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t index = 0; index < pieces.size(); ++index) {
        result.append(index > 0 ? separator : "").append(pieces[index]);
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever without using up any text, so it skips the loop and
    // the text comes back unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        // The search goes on behind the match in the source, so inserted text is never searched:
        // "aaa" with "aa" replaced by "b" gives "ba".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace Brindle
