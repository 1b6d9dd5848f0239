/*
 * Turns a list of speech results into one direction, or into the reason why none was chosen.
 * Results are filtered and paired with directions first, then ranked, and only the top two are
 * compared.
 */
#include "MiniGames/Maze/Play/SpokenDirection.h"

#include <algorithm>
#include <cmath>

namespace Brindle::Maze {

namespace {

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

SpokenDirection MatchSpokenDirection(const std::vector<SpeechRecognitionResult>& results,
                                     const std::map<MazeTileDirection, std::string>& words, float threshold,
                                     float epsilon) {
    std::vector<std::pair<MazeTileDirection, const SpeechRecognitionResult*>> paired;
    for (const SpeechRecognitionResult& result : results) {
        if (result.Confidence < threshold) {
            continue;
        }
        const std::string text = Lowered(result.Text);
        for (const auto& [direction, word] : words) {
            const bool isPaired =
                std::ranges::any_of(paired, [&](const auto& pair) { return pair.first == direction; });
            // A direction that is already paired keeps its earlier result, even if a later one is
            // more confident.
            if (!isPaired && Lowered(word) == text) {
                paired.emplace_back(direction, &result);
            }
        }
    }
    if (paired.empty()) {
        return {};
    }
    // The sort is stable, so equal confidences stay in the order in which they were paired.
    std::ranges::stable_sort(paired, std::ranges::greater(), [](const auto& pair) { return pair.second->Confidence; });
    // With epsilon 0.1, 0.80 against 0.75 is too close to call, while 0.80 against 0.60 is
    // accepted.
    if (paired.size() >= 2 &&
        std::abs(std::abs(paired[0].second->Confidence) - std::abs(paired[1].second->Confidence)) < epsilon) {
        return {.Outcome = SpokenDirectionOutcome::SimilarConfidence};
    }
    return {.Outcome = SpokenDirectionOutcome::Accepted,
            .Direction = paired[0].first,
            .Text = Lowered(paired[0].second->Text),
            .Confidence = paired[0].second->Confidence};
}

} // namespace Brindle::Maze
