#include "Platform/Speech/PhoneMatch.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <utility>
#include <vector>

namespace Brindle {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::array ClosePairs = {Pair{"P", "B"},  Pair{"T", "D"},   Pair{"K", "G"},   Pair{"F", "V"},
                                   Pair{"S", "Z"},  Pair{"SH", "ZH"}, Pair{"CH", "JH"}, Pair{"TH", "DH"},
                                   Pair{"M", "N"},  Pair{"N", "NG"},  Pair{"L", "R"},   Pair{"W", "UW"},
                                   Pair{"Y", "IY"}, Pair{"ER", "R"}};

// Silence is "SIL" and noises are named in brackets: neither says anything of the word.
bool IsSpeech(std::string_view phone) {
    return phone != "SIL" && !phone.empty() && std::isupper(static_cast<unsigned char>(phone.front()));
}

} // namespace

bool IsVowel(std::string_view phone) {
    static constexpr std::string_view Vowels[] = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                                  "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
    return std::ranges::find(Vowels, phone) != std::end(Vowels);
}

bool AreClose(std::string_view first, std::string_view second) {
    return (IsVowel(first) && IsVowel(second)) || std::ranges::any_of(ClosePairs, [&](const Pair& pair) {
               return pair == Pair{first, second} || pair == Pair{second, first};
           });
}

double PhoneEdits(std::span<const std::string> heard, std::span<const std::string> way, const PhoneCosts& costs) {
    // One row of the table at a time: row[column] is the cost of turning the heard phones so far into the first
    // `column` phones of the way.
    std::vector<double> row(way.size() + 1);
    for (std::size_t column = 0; column < row.size(); ++column) {
        row[column] = costs.Dropped * static_cast<double>(column);
    }
    for (const std::string& phone : heard) {
        double diagonal = std::exchange(row[0], row[0] + costs.Added);
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::string& wanted = way[column - 1];
            const double change = phone == wanted ? 0 : AreClose(phone, wanted) ? costs.ChangedClose : costs.Changed;
            const double changed = diagonal + change;
            diagonal = row[column];
            row[column] = std::min({changed, row[column] + costs.Added, row[column - 1] + costs.Dropped});
        }
    }
    return row.back();
}

Pronunciation PhonesWithin(std::span<const PhoneSegment> heard, int firstFrame, int endFrame) {
    Pronunciation within;
    for (const PhoneSegment& phone : heard) {
        const int inside = std::min(phone.EndFrame, endFrame) - std::max(phone.FirstFrame, firstFrame);
        if (IsSpeech(phone.Phone) && 2 * inside > phone.EndFrame - phone.FirstFrame) {
            within.push_back(phone.Phone);
        }
    }
    return within;
}

double PhoneMismatch(const Readings& readings, const ExpectedSounds& expected, const PhoneCosts& costs) {
    const std::optional<Reading>& best = readings.BestAlone();
    if (!best) {
        return 1;
    }
    const auto word = static_cast<std::size_t>(&best - readings.Alone.data());
    const Pronunciation heard = PhonesWithin(readings.Phones, best->FirstFrame, best->EndFrame);
    double least = std::numeric_limits<double>::infinity();
    for (const Pronunciation& way : expected.at(word)) {
        least =
            std::min(least, PhoneEdits(heard, way, costs) / static_cast<double>(std::max<std::size_t>(way.size(), 1)));
    }
    return least;
}

double MatchedEvidence(const Readings& readings, const ExpectedSounds& expected, const SpeechTuning& tuning) {
    const double mismatch = PhoneMismatch(readings, expected, tuning.HeardPhoneCosts);
    return readings.Evidence(tuning) + tuning.MismatchWeight * (tuning.UsualMismatch - mismatch);
}

} // namespace Brindle
