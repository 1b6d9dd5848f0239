#include "Platform/Speech/Recognizer.h"

#include "Engine/Core/Log.h"
#include "Platform/Speech/PhoneMatch.h"
#include "Platform/Speech/SpeechModel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Brindle {
namespace {

constexpr std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * SpeechSampleRate);
}

constexpr std::size_t EndingSilence = Samples(0.5);
// Kept on both sides of the speech.
constexpr std::size_t Margin = Samples(0.12);
// The whole utterance is scored, as long as the microphone keeps: a shorter stretch would have to start again as the
// speech goes on, and sound that comes faster than it is spoken would leave that whole stretch for the final result.
constexpr std::size_t LongestScored = Samples(10.0);
// The scoring follows the speech as it comes, and starts again only when the speech turns out to begin this much
// earlier than was thought, or the stretch scored grows this much too long.
constexpr std::size_t StartSlack = Samples(0.1);
constexpr std::size_t LengthSlack = Samples(0.5);
// Sound may come faster than it is spoken: from a file, or after a stall. Each feed then waits for the scoring to
// catch up, this long for each second of its sound, counted from the feed's start: three quarters of what a feed may
// cost, and a little more than the slowest search needs for that sound, so the final result is left little to score.
// Sound that comes as it is spoken finds the scoring idle.
constexpr std::chrono::microseconds FeedWaitPerSecond(75'000);

// Much of the English-speaking world drops an R that no vowel follows, as in "star" and "tiger".
Pronunciation WithoutR(const Pronunciation& way) {
    Pronunciation dropped;
    for (std::size_t index = 0; index < way.size(); ++index) {
        const bool isBeforeVowel = index + 1 < way.size() && IsVowel(way[index + 1]);
        if (way[index] == "ER" && !isBeforeVowel) {
            dropped.emplace_back("AH");
        } else if (way[index] != "R" || index == 0 || !IsVowel(way[index - 1]) || isBeforeVowel) {
            dropped.push_back(way[index]);
        }
    }
    return dropped;
}

// Many speakers say "dog" and "ball" with the vowel of "hot", which the dictionary rarely lists.
std::vector<Pronunciation> WithAccents(std::vector<Pronunciation> ways) {
    const auto add = [&](Pronunciation way) {
        if (std::ranges::find(ways, way) == ways.end()) {
            ways.push_back(std::move(way));
        }
    };
    for (Pronunciation way : std::vector(ways)) {
        std::ranges::replace(way, std::string("AO"), std::string("AA"));
        add(std::move(way));
    }
    for (const Pronunciation& way : std::vector(ways)) {
        add(WithoutR(way));
    }
    return ways;
}

double Seconds(std::size_t samples) {
    return static_cast<double>(samples) / SpeechSampleRate;
}

int FramesOf(const Utterance& utterance) {
    return static_cast<int>((utterance.EndSample - utterance.FirstSample) * 100 / SpeechSampleRate);
}

std::size_t ScoredStart(const Utterance& utterance) {
    const std::size_t length = std::min(utterance.EndSample - utterance.FirstSample + Margin, LongestScored);
    return utterance.EndSample - std::min(length, utterance.EndSample);
}

// The confidence of a word is its share of the likelihood of all expected words, and of the decoys when they are
// what the word was measured against, so only one word can be confident.
double Confidence(const Reading& chosen, std::span<const std::optional<Reading>> readings,
                  const std::optional<Reading>& decoy, const SpeechTuning& tuning) {
    const double scale = tuning.ConfidenceScale;
    double total = std::exp((ScoreOf(decoy) - tuning.DecoyHandicap - chosen.Score) / scale);
    for (const std::optional<Reading>& reading : readings) {
        total += std::exp((ScoreOf(reading) - chosen.Score) / scale);
    }
    return 1 / total;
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

std::vector<HeardWord> Interpret(const Utterance& utterance, std::size_t scoredStart, const Readings& readings,
                                 std::span<const std::string> words, const ExpectedSounds& sounds,
                                 const SpeechTuning& tuning) {
    const HeardWord unknown{UnknownWord, Seconds(utterance.FirstSample), Seconds(utterance.EndSample)};
    // A word that beats every decoy needs no more evidence; one that other speech came before can only be judged so.
    const bool beatsDecoys = readings.Lead() >= -tuning.DecoyHandicap;
    const bool hasEvidence = MatchedEvidence(readings, sounds, tuning) >= -tuning.LeastEvidence &&
                             readings.Coverage(FramesOf(utterance)) >= tuning.LeastCoverage;
    if (!beatsDecoys && !hasEvidence) {
        return {unknown};
    }

    const std::span<const std::optional<Reading>> chosenFrom = beatsDecoys ? readings.Expected : readings.Alone;
    const auto best = std::ranges::max_element(chosenFrom, {}, ScoreOf);
    const Reading& reading = **best;
    const auto index = best - chosenFrom.begin();
    // Where the evidence for this very word suffices, a decoy that came near says only that it sounds alike.
    const bool isWordOfEvidence = hasEvidence && &readings.BestAlone() == &readings.Alone[index];
    const double offset = Seconds(scoredStart);
    const HeardWord word{words[index], offset + reading.FirstFrame / 100.0, offset + reading.EndFrame / 100.0,
                         Confidence(reading, chosenFrom, isWordOfEvidence ? std::nullopt : readings.Decoy, tuning)};
    if (reading.HasLeadIn) {
        return {{UnknownWord, std::min(unknown.Start, word.Start), word.Start}, word};
    }
    return {word};
}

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
    const SerialWorker::Clock::time_point deadline =
        SerialWorker::Clock::now() + FeedWaitPerSecond * static_cast<long>(samples.size()) / SpeechSampleRate;
    _detector.Append(samples);
    const std::optional<Utterance> utterance = _detector.Find();
    if (!utterance) {
        return false;
    }
    KeepScoring(*utterance, deadline);
    return _detector.Samples().size() - utterance->EndSample >= EndingSilence;
}

std::string Recognizer::TakeFinalResult() {
    std::vector<HeardWord> heard;
    if (const std::optional<Utterance> utterance = _detector.Find()) {
        KeepScoring(*utterance, SerialWorker::Clock::now());
        if (IsTracingReadings()) {
            fmt::print(stderr, "{{\"thread\":\"{}\",\"utterance\":{}}}\n", TracingThread(), FramesOf(*utterance));
        }
        heard = Interpret(*utterance, _scored->Start, _model->TakeReadings(utterance->Pitch), _words, _sounds,
                          _model->Tuning());
    }
    _detector = {};
    _scored.reset();
    return ToResultText(heard);
}

// Scores the speech while it is spoken, so that little is left to do when the result is asked for.
void Recognizer::KeepScoring(const Utterance& utterance, SerialWorker::Clock::time_point deadline) {
    const std::span<const float> samples = _detector.Samples();
    const std::size_t start = ScoredStart(utterance);
    const std::size_t end = std::min(samples.size(), utterance.EndSample + Margin);
    const bool isStale = !_scored || _scored->Ticket != _model->CurrentTicket() ||
                         start + StartSlack < _scored->Start || start > _scored->Start + LengthSlack;
    if (isStale) {
        // The earlier work is dropped, so there is nothing to wait for.
        _scored =
            Scored{start, end, _model->BeginScoring(samples.subspan(start, end - start), _sounds, utterance.Pitch)};
        return;
    }
    // The wait comes before the new samples, so that sound that comes as it is spoken never waits for its own scoring.
    _model->CatchUp(deadline);
    const std::size_t scoredEnd = std::max(end, _scored->End);
    _model->ContinueScoring(samples.subspan(_scored->End, scoredEnd - _scored->End), utterance.Pitch);
    _scored->End = scoredEnd;
}

} // namespace Brindle
