/*
 * Reads the whole dictionary into one string and looks words up in a sorted list of views into it.
 * The views are why the object cannot be copied and why `_text` must not change after the
 * constructor. `Find` tries the entry as it stands, then joins the ways of its separate words.
 */
#include "Platform/Speech/PronunciationDictionary.h"

#include "Platform/Speech/ModelLayout.h"
#include "Platform/Speech/PhoneMatch.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Brindle {
namespace {

// The ways to say a phrase multiply with every word.
constexpr std::size_t MaxPronunciations = 8;

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator `find` gives `npos`, which is cut to the end of the text.
        // Empty pieces are skipped, so repeated separators do no harm.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace

PronunciationDictionary::PronunciationDictionary(const std::filesystem::path& modelFolder) {
    const std::filesystem::path path = modelFolder / SpeechModelLayout::DictionaryFile;
    _text.resize(std::filesystem::file_size(path));
    if (!std::ifstream(path, std::ios::binary).read(_text.data(), std::ssize(_text))) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    for (const std::string_view line : Pieces(_text, '\n')) {
        // A second way to say a word is listed as "word(2)".
        if (const std::size_t space = line.find(' '); space != std::string_view::npos) {
            // "cat(2) K AE T" gives the word "cat" and the phones "K AE T", so all ways share one
            // word.
            _lines.push_back({line.substr(0, std::min(space, line.find('('))), line.substr(space + 1)});
        }
    }
    // `FindWord` needs the order by word. Among equal words the address in `_text` decides, which
    // keeps the order of the file.
    std::ranges::sort(_lines, {}, [](const Line& line) { return std::pair(line.Word, line.Phones.data()); });
}

std::vector<Pronunciation> PronunciationDictionary::Find(std::string_view entry) const {
    std::string spaced(entry);
    std::ranges::replace(spaced, '-', ' ');
    std::vector<Pronunciation> ways = FindWord(entry);
    // An entry of nothing but spaces and hyphens must stop here: the empty way that the joining
    // starts from would make it look known.
    if (!ways.empty() || spaced.find_first_not_of(' ') == std::string::npos) {
        return ways;
    }

    ways.emplace_back();
    for (const std::string_view word : Pieces(spaced, ' ')) {
        std::vector<Pronunciation> longer;
        // An unknown word adds nothing to `longer`, so `ways` becomes empty and stays so for the
        // rest of the phrase.
        for (const Pronunciation& ending : FindWord(word)) {
            for (Pronunciation way : ways) {
                way.insert(way.end(), ending.begin(), ending.end());
                longer.push_back(std::move(way));
            }
        }
        // Six ways so far and a word with two give twelve, cut to eight; those with the word's
        // later endings go first.
        longer.resize(std::min(longer.size(), MaxPronunciations));
        ways = std::move(longer);
    }
    return ways;
}

bool PronunciationDictionary::Contains(std::string_view entry) const {
    return !Find(entry).empty();
}

std::vector<Pronunciation> PronunciationDictionary::FindWord(std::string_view word) const {
    std::vector<Pronunciation> ways;
    for (auto line = std::ranges::lower_bound(_lines, word, {}, &Line::Word);
         line != _lines.end() && line->Word == word; ++line) {
        const std::vector<std::string_view> phones = Pieces(line->Phones, ' ');
        ways.emplace_back(phones.begin(), phones.end());
    }
    return ways;
}

int PhoneDistance(const Pronunciation& first, const Pronunciation& second) {
    // The default `PhoneCosts` apply here, not those of a model's tuning, and the cast drops any
    // fraction.
    return static_cast<int>(PhoneEdits(first, second, PhoneCosts{}));
}

} // namespace Brindle
