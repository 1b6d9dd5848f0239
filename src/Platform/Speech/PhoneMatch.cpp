/*
 * Compares the phones heard over the best word with the ways that word may be said.
 * `HeardOverBestWord` picks the word and cuts out its phones; an edit-distance table then prices
 * turning them into each way, either by fixed costs (`PhoneEdits`) or by learnt ones
 * (`OddsEdits`). The cheapest way per phone counts, and `MatchedEvidence` adds both measures to
 * the evidence of the readings. Nothing is kept between calls.
 */
#include "Platform/Speech/PhoneMatch.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Brindle {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Each pair stands here in one order, since `AreClose` tries both. A vowel needs an entry only
// beside a consonant, as with "ER" and "R": two vowels are close anyway.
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

// The direction matters: `Added` is paid for a heard phone that the way lacks, `Dropped` for a
// phone of the way that was not heard. Hearing K AE for the way K AE T costs one `Dropped`. With
// nothing heard, every phone of the way is dropped.
double PhoneEdits(std::span<const std::string> heard, std::span<const std::string> way, const PhoneCosts& costs) {
    // One row of the table at a time: row[column] is the cost of turning the heard phones so far into the first
    // `column` phones of the way.
    std::vector<double> row(way.size() + 1);
    for (std::size_t column = 0; column < row.size(); ++column) {
        row[column] = costs.Dropped * static_cast<double>(column);
    }
    for (const std::string& phone : heard) {
        // `diagonal` holds the previous row's value one column to the left, which the overwriting
        // of `row` would otherwise lose.
        double diagonal = std::exchange(row[0], row[0] + costs.Added);
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::string& wanted = way[column - 1];
            const double change = phone == wanted ? 0 : AreClose(phone, wanted) ? costs.ChangedClose : costs.Changed;
            const double changed = diagonal + change;
            diagonal = row[column];
            // Before this assignment `row[column]` still belongs to the previous row, while
            // `row[column - 1]` is already of this one; going from left to right is what makes
            // both true.
            row[column] = std::min({changed, row[column] + costs.Added, row[column - 1] + costs.Dropped});
        }
    }
    return row.back();
}

Pronunciation PhonesWithin(std::span<const PhoneSegment> heard, int firstFrame, int endFrame) {
    Pronunciation within;
    for (const PhoneSegment& phone : heard) {
        const int inside = std::min(phone.EndFrame, endFrame) - std::max(phone.FirstFrame, firstFrame);
        // More than half of the phone must lie inside. Of a phone over frames 10 to 20, a word
        // from frame 14 holds 6 and keeps it (12 > 10); a word from frame 15 holds 5 and does not.
        // Without any overlap `inside` is zero or negative.
        if (IsSpeech(phone.Phone) && 2 * inside > phone.EndFrame - phone.FirstFrame) {
            within.push_back(phone.Phone);
        }
    }
    return within;
}

namespace {

struct HeardOverWord {
    std::size_t Word = 0;
    Pronunciation Heard;
};

std::optional<HeardOverWord> HeardOverBestWord(const Readings& readings) {
    const std::optional<Reading>& best = readings.BestAlone();
    if (!best) {
        return std::nullopt;
    }
    // The word's index is worked out from the address of `best`, so `best` must stay a reference
    // into `Alone` and not become a copy.
    return HeardOverWord{static_cast<std::size_t>(&best - readings.Alone.data()),
                         PhonesWithin(readings.Phones, best->FirstFrame, best->EndFrame)};
}

// Dividing by the length keeps long ways from looking worse than short ones; an empty way counts
// as one phone, to avoid a division by zero.
double PerPhone(double total, const Pronunciation& way) {
    return total / static_cast<double>(std::max<std::size_t>(way.size(), 1));
}

} // namespace

double PhoneMismatch(const Readings& readings, const ExpectedSounds& expected, const PhoneCosts& costs) {
    const std::optional<HeardOverWord> found = HeardOverBestWord(readings);
    if (!found) {
        return 1;
    }
    double least = std::numeric_limits<double>::infinity();
    // `expected` must be in the same order as `Alone`. A word without any way would leave the
    // result infinite; `Recognizer` keeps only words that have one.
    for (const Pronunciation& way : expected.at(found->Word)) {
        least = std::min(least, PerPhone(PhoneEdits(found->Heard, way, costs), way));
    }
    return least;
}

// Unlike in `PhoneEdits`, equal phones are not free: their cost is looked up in `Changed` like
// that of any other pair. A phone's place in `odds.Phones` is its index into `Added` and into each
// row of `Changed`.
double OddsEdits(std::span<const std::string> heard, std::span<const std::string> way, const HeardPhoneOdds& odds) {
    const auto placeOf = [&](const std::string& phone) {
        return static_cast<std::size_t>(std::ranges::find(odds.Phones, phone) - odds.Phones.begin());
    };
    std::vector<double> dropped;
    std::vector<const std::vector<double>*> changed;
    for (const std::string& phone : way) {
        const auto drop = odds.Dropped.find(phone);
        dropped.push_back(drop == odds.Dropped.end() ? odds.Unknown : drop->second);
        const auto change = odds.Changed.find(phone);
        // A null pointer marks a phone without a row, for which every change costs `Unknown`.
        changed.push_back(change == odds.Changed.end() ? nullptr : &change->second);
    }
    // As in `PhoneEdits`, one row at a time.
    std::vector<double> row(way.size() + 1);
    // Each phone has its own price for being dropped, so the first row is a running sum and not a
    // multiple.
    for (std::size_t column = 1; column < row.size(); ++column) {
        row[column] = row[column - 1] + dropped[column - 1];
    }
    for (const std::string& phone : heard) {
        const std::size_t place = placeOf(phone);
        const double added = place < odds.Added.size() ? odds.Added[place] : odds.Unknown;
        double diagonal = std::exchange(row[0], row[0] + added);
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::vector<double>* costs = changed[column - 1];
            const double change = costs && place < costs->size() ? (*costs)[place] : odds.Unknown;
            const double changedHere = diagonal + change;
            diagonal = row[column];
            row[column] = std::min({changedHere, row[column] + added, row[column - 1] + dropped[column - 1]});
        }
    }
    return row.back();
}

double HeardOdds(const Readings& readings, const ExpectedSounds& expected, const HeardPhoneOdds& odds) {
    const std::optional<HeardOverWord> found = HeardOverBestWord(readings);
    if (!found) {
        return 0;
    }
    double most = -std::numeric_limits<double>::infinity();
    for (const Pronunciation& way : expected.at(found->Word)) {
        // The sign turns a cost into a likelihood, so the largest value wins: costs of 6 over
        // three phones and 4 over four give -2 and -1, and the result is -1.
        most = std::max(most, -PerPhone(OddsEdits(found->Heard, way, odds), way));
    }
    return most;
}

double MatchedEvidence(const Readings& readings, const ExpectedSounds& expected, const SpeechTuning& tuning) {
    const double mismatch = PhoneMismatch(readings, expected, tuning.HeardPhoneCosts);
    // A weight of 0 spares the second search, and its term below is then 0 whatever `odds` holds.
    const double odds = tuning.HeardOddsWeight != 0 ? HeardOdds(readings, expected, tuning.HeardPhones) : 0;
    // Each measure counts by its distance from the usual value, so a usual match changes nothing.
    // With a weight of 2 and a usual mismatch of 0.4, a mismatch of 0.15 adds 0.5.
    return readings.Evidence(tuning) + tuning.MismatchWeight * (tuning.UsualMismatch - mismatch) +
           tuning.HeardOddsWeight * (odds - tuning.UsualHeardOdds);
}

} // namespace Brindle
