/*
 * Cuts a line of a score into words and turns single words into numbers or texts, throwing through
 * FailScore when one does not fit. ScoreWords walks over the words as a shrinking span that it
 * does not own, so the vector from SplitScoreLine must outlive it.
 */
#include "Sound/ScoreWords.h"

#include <charconv>
#include <utility>

namespace Brindle {

std::vector<std::string> SplitScoreLine(std::string_view line) {
    constexpr std::string_view spaces = " \t\r";
    std::vector<std::string> words;
    std::size_t start = line.find_first_not_of(spaces);
    while (start != line.npos && line[start] != '#') {
        // The end of a quoted word is sought from its closing quote, so blanks and '#' inside the
        // quotes stay part of it.
        const std::size_t closing = line[start] == '"' ? line.find('"', start + 1) : start;
        if (closing == line.npos) {
            FailScore("a quote is not closed");
        }
        const std::size_t end = line.find_first_of(spaces, closing);
        words.emplace_back(line.substr(start, end - start));
        // After the last word `end` is npos, so this finds nothing and the loop ends.
        start = line.find_first_not_of(spaces, end);
    }
    return words;
}

double ParseScoreNumber(std::string_view word, double least, double most) {
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Asked as a negated "inside the range", so that "nan", which from_chars reads, fails too.
    if (error != std::errc() || end != digits.data() + digits.size() || !(value >= least && value <= most)) {
        FailScore("'{}' is not a number from {} to {}", word, least, most);
    }
    return value;
}

std::string Unquote(std::string_view word) {
    if (word.size() < 2 || !word.starts_with('"') || !word.ends_with('"')) {
        FailScore("'{}' is not a text in quotes", word);
    }
    return std::string(word.substr(1, word.size() - 2));
}

const std::string& ScoreWords::Next() {
    if (_words.empty()) {
        FailScore("the line ends too early");
    }
    // The exchange hands back the old span, whose front is the word, while the member already
    // starts one later.
    return std::exchange(_words, _words.subspan(1)).front();
}

bool ScoreWords::Accept(std::string_view word) {
    if (_words.empty() || _words.front() != word) {
        return false;
    }
    Next();
    return true;
}

std::span<const std::string> ScoreWords::Rest() {
    return std::exchange(_words, {});
}

} // namespace Brindle
