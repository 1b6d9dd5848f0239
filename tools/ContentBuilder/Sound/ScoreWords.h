#pragma once

#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

template <typename... Arguments>
[[noreturn]] void FailScore(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Splits a line of a score at spaces, up to its comment. A quoted text is one word and keeps its quotes.
std::vector<std::string> SplitScoreLine(std::string_view line);
double ParseScoreNumber(std::string_view word, double least, double most);
std::string Unquote(std::string_view word);

/// Hands out the words of one statement, and fails when they are not what is asked for.
class ScoreWords {
public:
    explicit ScoreWords(std::span<const std::string> words) : _words(words) {}

    bool IsEmpty() const { return _words.empty(); }
    const std::string& Next();
    /// Takes the next word only if it is `word`.
    bool Accept(std::string_view word);
    double Number(double least, double most) { return ParseScoreNumber(Next(), least, most); }
    int Integer(int least, int most) { return static_cast<int>(Number(least, most)); }
    std::span<const std::string> Rest();

private:
    std::span<const std::string> _words;
};

} // namespace Brindle
