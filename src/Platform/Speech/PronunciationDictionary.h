#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// The phones of one way to say something, such as {"K", "AE", "T"}.
using Pronunciation = std::vector<std::string>;

/// The words that the recognizer can listen for, and how they sound.
class PronunciationDictionary {
public:
    /// Reads the dictionary of a model folder. Throws when there is none.
    explicit PronunciationDictionary(const std::filesystem::path& modelFolder);
    PronunciationDictionary(const PronunciationDictionary&) = delete;
    PronunciationDictionary& operator=(const PronunciationDictionary&) = delete;

    /// The ways to say a lower-case word, or several words ("ice cream") run together. Empty when a word is unknown.
    std::vector<Pronunciation> Find(std::string_view entry) const;
    bool Contains(std::string_view entry) const;

private:
    struct Line {
        std::string_view Word;
        std::string_view Phones;
    };

    std::vector<Pronunciation> FindWord(std::string_view word) const;

    std::string _text;
    std::vector<Line> _lines;
};

/// How many phones must be added, dropped or changed to turn one pronunciation into the other.
int PhoneDistance(const Pronunciation& first, const Pronunciation& second);

} // namespace Brindle
