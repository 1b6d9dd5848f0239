#include "Platform/Speech/Recognizer.h"

#include "Engine/Core/Log.h"
#include "Platform/Speech/SpeechModel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Brindle {
namespace {

constexpr std::string_view UnknownWord = "[unk]";

constexpr std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * SpeechSampleRate);
}

constexpr std::size_t EndingSilence = Samples(0.5);
// Kept on both sides of the speech. Scoring starts as soon as it is there, and is done when the silence has lasted.
constexpr std::size_t Margin = Samples(0.12);
// Only the last word of an utterance can be an expected one, so the start of a long one need not be scored.
constexpr std::size_t LongestScored = Samples(1.8);

struct HeardWord {
    std::string_view Word;
    double Start = 0;
    double End = 0;
    double Confidence = 1;
};

// Many speakers say "dog" and "ball" with the vowel of "hot", which the dictionary rarely lists.
std::vector<Pronunciation> WithAccents(std::vector<Pronunciation> ways) {
    for (Pronunciation way : std::vector(ways)) {
        std::ranges::replace(way, std::string("AO"), std::string("AA"));
        if (std::ranges::find(ways, way) == ways.end()) {
            ways.push_back(std::move(way));
        }
    }
    return ways;
}

double Seconds(std::size_t samples) {
    return static_cast<double>(samples) / SpeechSampleRate;
}

std::size_t ScoredStart(const Utterance& utterance) {
    const std::size_t length = std::min(utterance.EndSample - utterance.FirstSample + Margin, LongestScored);
    return utterance.EndSample - std::min(length, utterance.EndSample);
}

// The confidence of a reading is its share of the likelihood of all readings, so only one word can be confident.
double Confidence(const Reading& chosen, const Readings& readings, const SpeechTuning& tuning) {
    const double scale = tuning.ConfidenceScale;
    double total = std::exp((ScoreOf(readings.Decoy) - tuning.DecoyHandicap - chosen.Score) / scale);
    for (const std::optional<Reading>& reading : readings.Expected) {
        total += std::exp((ScoreOf(reading) - chosen.Score) / scale);
    }
    return 1 / total;
}

std::vector<HeardWord> Interpret(const Utterance& utterance, const Readings& readings,
                                 std::span<const std::string> words, const SpeechTuning& tuning) {
    const HeardWord unknown{UnknownWord, Seconds(utterance.FirstSample), Seconds(utterance.EndSample)};
    if (readings.Lead() < -tuning.DecoyHandicap) {
        return {unknown};
    }

    const auto best = std::ranges::max_element(readings.Expected, {}, ScoreOf);
    const Reading& reading = **best;
    const double offset = Seconds(ScoredStart(utterance));
    const HeardWord word{words[best - readings.Expected.begin()], offset + reading.FirstFrame / 100.0,
                         offset + reading.EndFrame / 100.0, Confidence(reading, readings, tuning)};
    if (reading.HasLeadIn) {
        return {{UnknownWord, std::min(unknown.Start, word.Start), word.Start}, word};
    }
    return {word};
}

std::string ToResultText(std::span<const HeardWord> heard) {
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    std::string text;
    auto items = nlohmann::ordered_json::array();
    for (const HeardWord& word : heard) {
        text.append(text.empty() ? "" : " ").append(word.Word);
        items.push_back({{"start", rounded(word.Start)},
                         {"end", rounded(word.End)},
                         {"conf", rounded(word.Confidence)},
                         {"word", word.Word}});
    }
    return nlohmann::ordered_json{{"text", text}, {"result", items}}.dump();
}

} // namespace

Recognizer::Recognizer(std::shared_ptr<SpeechModel> model, std::string_view grammar) : _model(std::move(model)) {
    for (const std::string& word : nlohmann::ordered_json::parse(grammar).get<std::vector<std::string>>()) {
        if (word == UnknownWord || std::ranges::find(_words, word) != _words.end()) {
            continue;
        }
        if (std::vector<Pronunciation> ways = _model->Dictionary().Find(word); !ways.empty()) {
            _words.push_back(word);
            _sounds.push_back(WithAccents(std::move(ways)));
        } else {
            Log::Warning(fmt::format("The speech dictionary lacks \"{}\", so it cannot be recognised", word));
        }
    }
    _model->Prepare(_sounds);
}

bool Recognizer::Accept(std::span<const float> samples) {
    _detector.Append(samples);
    const std::optional<Utterance> utterance = _detector.Find();
    const std::size_t silence = utterance ? _detector.Samples().size() - utterance->EndSample : 0;
    if (silence >= Margin) {
        EnsureScoring(*utterance);
    }
    return silence >= EndingSilence;
}

std::string Recognizer::TakeFinalResult() {
    std::vector<HeardWord> heard;
    if (const std::optional<Utterance> utterance = _detector.Find()) {
        EnsureScoring(*utterance);
        heard = Interpret(*utterance, _model->TakeReadings(), _words, _model->Tuning());
    }
    _detector = {};
    return ToResultText(heard);
}

void Recognizer::EnsureScoring(const Utterance& utterance) {
    if (_scored == utterance && _ticket == _model->CurrentTicket()) {
        return;
    }
    const std::span<const float> samples = _detector.Samples();
    const std::size_t start = ScoredStart(utterance);
    const std::size_t end = std::min(samples.size(), utterance.EndSample + Margin);
    _ticket = _model->StartScoring(samples.subspan(start, end - start), utterance.Pitch, _sounds);
    _scored = utterance;
}

} // namespace Brindle
