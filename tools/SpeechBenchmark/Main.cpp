#include "Noises.h"

#include "Platform/Development/DevelopmentSpeechModel.h"
#include "Platform/Development/RecordingRecognizer.h"
#include "Platform/Speech/ModelLayout.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/UtteranceDetector.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Brindle {
namespace {

constexpr std::string_view Usage = R"(usage: brindle-speech-benchmark CORPUS [tuning|report] [--tuning FILE]

Measures the recognizer on human voices with four-word grammars, and fails if it misses a target.
Tune on the "tuning" half of the words only; "report", the default, is the other half. The words of the corpus that
the dictionary knows are sorted, and every other one, from the first, makes the tuning half.
FILE replaces the tuning that the content ships (content/speech/recognizer.json), to try other numbers.

tools/SpeechBenchmark/prepare-corpus.sh CORPUS makes the corpus. It needs these Debian packages, which the app does not:
  asterisk-core-sounds-en-g722 tuxpaint-stamps-default ffmpeg sox
)";

constexpr int GrammarsPerRecording = 3;
constexpr float RoomNoise = 0.001f;

using Words = std::vector<std::string>;

struct Rate {
    int Hits = 0;
    int Trials = 0;

    void Count(bool isHit) {
        Hits += isHit ? 1 : 0;
        ++Trials;
    }
    double Percent() const { return 100.0 * Hits / Trials; }
};

struct VoiceRates {
    Rate Accepted;
    Rate Mistaken;
    Rate OthersAccepted;
};

// The recognizer is never confident of two words, so the maze's rule on near ties cannot apply.
std::optional<std::string> AcceptedWord(const std::string& finalResult) {
    const auto result = nlohmann::ordered_json::parse(finalResult);
    for (const auto& item : result["result"]) {
        if (item["word"] != "[unk]" && item["conf"].get<float>() > 0.65f) {
            return item["word"].get<std::string>();
        }
    }
    return std::nullopt;
}

Words ChooseHalf(const std::filesystem::path& corpus, std::string_view half) {
    const PronunciationDictionary dictionary(SpeechModelLayout::SystemFolder());
    Words known;
    for (const auto& file : std::filesystem::directory_iterator(corpus / "natural")) {
        if (dictionary.Contains(file.path().stem().string())) {
            known.push_back(file.path().stem());
        }
    }
    std::ranges::sort(known);
    Words chosen;
    for (std::size_t index = half == "tuning" ? 0 : 1; index < known.size(); index += 2) {
        chosen.push_back(known[index]);
    }
    return chosen;
}

class Benchmark {
public:
    Benchmark(Words words, const std::filesystem::path& model) : _words(std::move(words)), _recognizer(model) {}

    VoiceRates MeasureVoices(const std::filesystem::path& folder) {
        VoiceRates rates;
        for (const std::string& word : _words) {
            const std::vector<float> recording = InRoom(ReadSpeechFile(folder / (word + ".wav")));
            for (int trial = 0; trial < GrammarsPerRecording; ++trial) {
                Words grammar = OtherWords(word);
                rates.OthersAccepted.Count(Listen(recording, grammar).has_value());
                grammar[trial] = word;
                const std::optional<std::string> heard = Listen(recording, grammar);
                rates.Accepted.Count(heard == word);
                rates.Mistaken.Count(heard && heard != word);
            }
        }
        return rates;
    }

    Rate MeasureNoises() {
        Rate accepted;
        for (const std::vector<float>& noise : MakeNoises(_random)) {
            for (int trial = 0; trial < GrammarsPerRecording; ++trial) {
                accepted.Count(Listen(noise, OtherWords("")).has_value());
            }
        }
        return accepted;
    }

    /// As in the app, where the scoring is done during the silence that ends the utterance.
    double MeasureSlowestLiveResult(const std::filesystem::path& folder) {
        double slowest = 0;
        for (std::size_t index = 0; index < _words.size(); index += 8) {
            const std::vector<float> recording = InRoom(ReadSpeechFile(folder / (_words[index] + ".wav")));
            const RecognizedRecording outcome =
                _recognizer.Recognize(recording, OtherWords(""), RecordingRecognizer::Pace::RealTime);
            slowest = std::max(slowest, outcome.FinalResultDelay.count());
            LiveFeedTimes.push_back(outcome.SlowestFeed.count());
        }
        return slowest;
    }

    /// The child is still speaking when the game ends the recording: the sound stops in the middle of the word.
    std::vector<double> MeasureLiveCutOffResults(const std::filesystem::path& folder) {
        std::vector<double> delays;
        for (std::size_t index = 0; index < _words.size(); index += 4) {
            const std::vector<float> recording = InRoom(ReadSpeechFile(folder / (_words[index] + ".wav")));
            UtteranceDetector detector;
            detector.Append(recording);
            if (const std::optional<Utterance> utterance = detector.Find()) {
                const std::size_t middle = (utterance->FirstSample + utterance->EndSample) / 2;
                const RecognizedRecording outcome = _recognizer.Recognize(
                    std::span(recording).first(middle), OtherWords(""), RecordingRecognizer::Pace::RealTime);
                delays.push_back(outcome.FinalResultDelay.count());
                LiveFeedTimes.push_back(outcome.SlowestFeed.count());
            }
        }
        return delays;
    }

    /// The other recordings are fed without pauses, faster than the scoring can follow, so the final result waits for
    /// what it has left. In the app the sound comes as it is spoken.
    std::vector<double> FeedTimes;
    std::vector<double> LiveFeedTimes;
    std::vector<double> FinalResultTimes;
    RecognizedRecording::Duration WorkTime{};
    RecognizedRecording::Duration SoundTime{};

private:
    std::vector<float> InRoom(std::vector<float> samples) {
        samples.insert(samples.begin(), SpeechSampleRate * 3 / 4, 0.0f);
        samples.resize(SpeechSampleRate * 7 / 2);
        std::normal_distribution<float> noise(0, RoomNoise);
        for (float& sample : samples) {
            sample += noise(_random);
        }
        return samples;
    }

    Words OtherWords(const std::string& spoken) {
        Words others = _words;
        std::erase(others, spoken);
        std::ranges::shuffle(others, _random);
        others.resize(4);
        return others;
    }

    std::optional<std::string> Listen(std::span<const float> recording, const Words& grammar) {
        const RecognizedRecording outcome = _recognizer.Recognize(recording, grammar);
        FeedTimes.push_back(outcome.SlowestFeed.count());
        FinalResultTimes.push_back(outcome.FinalResultDelay.count());
        WorkTime += outcome.TotalFeed + outcome.FinalResultDelay;
        SoundTime += std::chrono::duration<double>(static_cast<double>(recording.size()) / SpeechSampleRate);
        return AcceptedWord(outcome.FinalResult);
    }

    Words _words;
    RecordingRecognizer _recognizer;
    std::mt19937 _random;
};

enum class Bound { AtLeast, AtMost };

struct Figure {
    std::string_view Name;
    double Value;
    Bound Kind;
    double Target;

    bool IsMet() const { return Kind == Bound::AtLeast ? Value >= Target : Value <= Target; }
};

double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[std::min(values.size() * percent / 100, values.size() - 1)];
}

/// In ms. The first load in a process reads the files; later ones share it.
double MeasureModelLoad(const std::filesystem::path& model) {
    const auto start = std::chrono::steady_clock::now();
    const RecordingRecognizer loaded(model);
    return RecognizedRecording::Duration(std::chrono::steady_clock::now() - start).count();
}

int Run(const std::filesystem::path& corpus, std::string_view half, const std::filesystem::path& tuning) {
    const Words words = ChooseHalf(corpus, half);
    const std::filesystem::path model = DevelopmentSpeechModel(tuning);
    const double modelLoad = MeasureModelLoad(model);
    Benchmark benchmark(words, model);
    const VoiceRates natural = benchmark.MeasureVoices(corpus / "natural");
    const VoiceRates raised = benchmark.MeasureVoices(corpus / "raised");
    const Rate noises = benchmark.MeasureNoises();
    const std::vector<double> liveCutOffs = benchmark.MeasureLiveCutOffResults(corpus / "natural");

    const Figure figures[] = {
        {"expected words accepted, %", natural.Accepted.Percent(), Bound::AtLeast, 90},
        {"taken for another expected word, %", natural.Mistaken.Percent(), Bound::AtMost, 1},
        {"other words accepted, %", natural.OthersAccepted.Percent(), Bound::AtMost, 10},
        {"silence and noise accepted, %", noises.Percent(), Bound::AtMost, 0},
        {"raised: expected words accepted, %", raised.Accepted.Percent(), Bound::AtLeast, 80},
        {"raised: taken for another expected word, %", raised.Mistaken.Percent(), Bound::AtMost, 1},
        {"raised: other words accepted, %", raised.OthersAccepted.Percent(), Bound::AtMost, 10},
        {"slowest feed of a recording, median, ms", Percentile(benchmark.FeedTimes, 50), Bound::AtMost, 10},
        {"slowest feed, 99th percentile, ms", Percentile(benchmark.FeedTimes, 99), Bound::AtMost, 10},
        {"final result, live, slowest, ms", benchmark.MeasureSlowestLiveResult(corpus / "natural"), Bound::AtMost, 50},
        {"slowest feed of a live recording, median, ms", Percentile(benchmark.LiveFeedTimes, 50), Bound::AtMost, 10},
        {"slowest feed of a live recording, slowest, ms", Percentile(benchmark.LiveFeedTimes, 100), Bound::AtMost, 10},
        {"final result, live, cut off in the word, median, ms", Percentile(liveCutOffs, 50), Bound::AtMost, 50},
        {"final result, live, cut off in the word, slowest, ms", Percentile(liveCutOffs, 100), Bound::AtMost, 50},
        {"final result, fed at once, median, ms", Percentile(benchmark.FinalResultTimes, 50), Bound::AtMost, 50},
        {"final result, fed at once, 99th percentile, ms", Percentile(benchmark.FinalResultTimes, 99), Bound::AtMost,
         50},
        {"recognition time, % of the sound's", 100 * benchmark.WorkTime / benchmark.SoundTime, Bound::AtMost, 10},
        {"model load, ms", modelLoad, Bound::AtMost, 1000},
    };
    fmt::print("{} half: {} words, {} trials a rate\n", half, words.size(), natural.Accepted.Trials);
    for (const Figure& figure : figures) {
        fmt::print("{:<52}{:>6.1f}  {} {:<3} {}\n", figure.Name, figure.Value,
                   figure.Kind == Bound::AtLeast ? ">=" : "<=", figure.Target, figure.IsMet() ? "met" : "MISSED");
    }
    return std::ranges::all_of(figures, &Figure::IsMet) ? 0 : 1;
}

} // namespace
} // namespace Brindle

int main(int argumentCount, char** arguments) {
    std::vector<std::string_view> words(arguments + 1, arguments + argumentCount);
    std::filesystem::path tuning = Brindle::SourceSpeechTuning();
    if (const auto option = std::ranges::find(words, "--tuning"); option != words.end() && option + 1 != words.end()) {
        tuning = option[1];
        words.erase(option, option + 2);
    }
    const std::string_view half = words.size() == 2 ? words[1] : "report";
    if (words.empty() || words.size() > 2 || (half != "tuning" && half != "report")) {
        fmt::print(stderr, "{}", Brindle::Usage);
        return 2;
    }
    try {
        return Brindle::Run(words[0], half, tuning);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 2;
    }
}
