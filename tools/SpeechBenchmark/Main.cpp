/*
 * Puts a corpus of recorded words through the recognizer, prints rates and timings, and exits with
 * 0 only when each figure that has a target meets it. main parses the arguments and Run drives the
 * rest: it finds the speakers, lets a pool of threads measure their trials and then the noise
 * trials, and takes the timings once those threads have ended. Each task loads its own recognizer
 * through Models, and a Listener feeds it recordings, with random draws seeded from a speaker's
 * name. Hits are counted in Rate objects, from which Mean and Worst make the figures.
 */
#include "Noises.h"

#include "Platform/Development/DevelopmentSpeechModel.h"
#include "Platform/Development/RecordingRecognizer.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Speech/ModelLayout.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SpeechModel.h"
#include "Platform/Speech/UtteranceDetector.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace Brindle {
namespace {

constexpr std::string_view Usage =
    R"(usage: brindle-speech-benchmark CORPUS [tuning|report] [--tuning FILE] [--jobs N] [--every K]

Measures the recognizer with four-word grammars on many voices, speaker by speaker, and fails if it misses a target.
A speaker is a folder CORPUS/PERSON.VOICE, and voices made from one person's recordings share the PERSON. "report",
the default, measures only the speakers that the tuning never saw; "tuning" measures the others, the voices of
  stamps kal awb espeak-m1 espeak-f2
and only their figures may guide the numbers. Each rate is first taken for each speaker; the mean and the worst are
over the speakers. The harder rooms are made from each speaker's natural recordings. Silence and noise are heard
with grammars that together hold every word measured, by new recognizers and by ones that have learnt a voice, and
each noise taken for a word is printed with its level and grammar.
FILE replaces the tuning that the content ships (content/speech/recognizer.json), to try other numbers.
Each speaker's trials go through one model of her own, in order (natural, raised, then the rooms), as a child's
session would, so what the model learns of her voice stays with her.
N speakers are measured at once (default 2), each on three threads. The timings are measured afterwards, with
nothing else of the benchmark running, on a share of each speaker's trials; their processor time depends little on
how busy the machine is, so it compares two builds measured at different times.
K takes every Kth word of each speaker only (default 1: all), for a quicker look.

tools/SpeechBenchmark/prepare-corpus.sh CORPUS makes the corpus. It needs these Debian packages, which the app does not:
  asterisk-core-sounds-en-g722 tuxpaint-stamps-default flite festival festvox-kallpc16k festvox-kdlpc16k
  festvox-us-slt-hts espeak-ng ffmpeg sox
With BRINDLE_SPEECH_READINGS=1 the standard error gets every trial's readings, on which
tools/SpeechBenchmark/decisions.py replays the decision, to choose its numbers without running this again, and from
which tools/SpeechBenchmark/heard-phones.py learns how the phone loop hears each phone of a word.
)";

// The usage text lists the same people by hand, so a change here needs one there. Only the part of
// a folder's name before the first dot is compared, so stamps.one and stamps.two would both be
// tuning speakers.
constexpr std::string_view TuningPeople[] = {"stamps", "kal", "awb", "espeak-m1", "espeak-f2"};
// Every word of a speaker is tried with one grammar that holds it and one that does not.
// The harder rooms try every third word, each once.
constexpr std::size_t RoomWordStep = 3;
// The timings try about this many of each speaker's words, in every kind of trial.
constexpr std::size_t TimedWords = 6;

using Words = std::vector<std::string>;

struct Rate {
    int Hits = 0;
    int Trials = 0;

    void Count(bool isHit) {
        Hits += isHit ? 1 : 0;
        ++Trials;
    }
    // The 100.0 makes this a floating-point division: 1 hit in 3 trials is 33.3, not 33. A rate
    // without trials is 0, which keeps NaN out of the means.
    double Percent() const { return Trials == 0 ? 0 : 100.0 * Hits / Trials; }
};

// Accepted and Mistaken count the same trials, those whose grammar holds the spoken word, so
// together they reach at most 100 %: of 20 words, 18 heard right and 1 taken for another give 90
// and 5, and the last was not accepted as any word. OthersAccepted counts the trials whose grammar
// lacks the word, where each hit is an error.
struct VoiceRates {
    Rate Accepted;
    Rate Mistaken;
    Rate OthersAccepted;
};

// The lists keep one entry for each recording, for the percentiles, while the sums serve only as
// ratios to SoundTime. One duration divided by another is a plain number whatever their units, so
// 50 ms of work on 1 s of sound gives 0.05.
struct Timings {
    std::vector<double> FeedTimes;
    std::vector<double> FinalResultTimes;
    std::vector<double> FinalResultProcessorTimes;
    RecognizedRecording::Duration WorkTime{};
    RecognizedRecording::Duration ProcessorTime{};
    RecognizedRecording::Duration SoundTime{};

    void Add(const RecognizedRecording& outcome) {
        FeedTimes.push_back(outcome.SlowestFeed.count());
        FinalResultTimes.push_back(outcome.FinalResultDelay.count());
        FinalResultProcessorTimes.push_back(outcome.FinalResultProcessorTime.count());
        // The wait for the final result belongs to the work, because part of the scoring is still
        // to be done when the last sample has been fed.
        WorkTime += outcome.TotalFeed + outcome.FinalResultDelay;
        ProcessorTime += outcome.ProcessorTime;
        SoundTime += std::chrono::duration<double>(outcome.FedSeconds);
    }
};

struct Speaker {
    std::string Name;
    std::filesystem::path Folder;
    Words Words;
    VoiceRates Natural;
    VoiceRates Raised;
    std::map<Room, Rate> RoomsAccepted;
};

// The recognizer is never confident of two words, so the maze's rule on near ties cannot apply.
std::optional<std::string> AcceptedWord(const std::string& finalResult) {
    const auto result = nlohmann::ordered_json::parse(finalResult);
    for (const auto& item : result["result"]) {
        // The first item that passes wins, and the limit itself does not pass: [unk] at 0.9
        // followed by cat at 0.7 gives cat, while cat alone at 0.6 gives an empty optional, which
        // the callers count as nothing accepted.
        if (item["word"] != "[unk]" && item["conf"].get<float>() > 0.65f) {
            return item["word"].get<std::string>();
        }
    }
    return std::nullopt;
}

std::string_view PersonOf(std::string_view speaker) {
    // A name without a dot is a person by itself: find then returns npos, and substr takes the
    // whole name.
    return speaker.substr(0, speaker.find('.'));
}

bool IsTuningSpeaker(std::string_view speaker) {
    return std::ranges::find(TuningPeople, PersonOf(speaker)) != std::end(TuningPeople);
}

std::vector<Speaker> FindSpeakers(const std::filesystem::path& corpus, std::string_view set, std::size_t every) {
    const PronunciationDictionary dictionary(SpeechModelLayout::SystemFolder());
    std::vector<Speaker> speakers;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename();
        // The comparison keeps a speaker when she is a tuning speaker and the tuning set is
        // wanted, or when neither is so.
        if (!std::filesystem::is_directory(entry.path() / "natural") || IsTuningSpeaker(name) != (set == "tuning")) {
            continue;
        }
        Speaker& speaker = speakers.emplace_back(Speaker{.Name = name, .Folder = entry.path()});
        for (const auto& file : std::filesystem::directory_iterator(entry.path() / "natural")) {
            const std::string word = file.path().stem();
            // MeasureSpeaker reads the same words from both folders, so a word counts only if it
            // was recorded in both and the dictionary knows it.
            if (dictionary.Contains(word) && std::filesystem::exists(entry.path() / "raised" / (word + ".wav"))) {
                speaker.Words.push_back(word);
            }
        }
        // A directory is walked in no specified order, while the thinning and the random draws go
        // by position. Without the sort, two runs could try different words with different
        // grammars.
        std::ranges::sort(speaker.Words);
        Words chosen;
        for (std::size_t index = 0; index < speaker.Words.size(); index += every) {
            chosen.push_back(speaker.Words[index]);
        }
        speaker.Words = std::move(chosen);
        // Checked after the thinning, so a large step can drop a speaker: 20 words with a step of
        // 3 leave 7. OtherWords needs four words besides the spoken one, and this limit ensures
        // them even in TimeSpeakers, which thins the list again but keeps at least six.
        if (speaker.Words.size() < 8) {
            speakers.pop_back();
        }
    }
    std::ranges::sort(speakers, {}, &Speaker::Name);
    return speakers;
}

// The same speaker is measured alike whatever else is measured and in whichever order.
std::uint32_t SeedOf(std::string_view name) {
    // This is the FNV-1a hash, which depends on the letters alone, whereas std::hash may differ
    // between libraries. The product wraps modulo 2^32, as unsigned arithmetic defines, and the
    // cast keeps a negative char from changing the upper bits.
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    return hash;
}

/// A speaker's words through the recognizer, each recording fed at once. With `timings`, it times each of them.
class Listener {
public:
    // Keeps references to the recognizer and the words, so both must outlive the listener. A
    // single generator makes all its draws in the order of the trials, so a draw that is added or
    // moved changes those of the trials after it.
    Listener(RecordingRecognizer& recognizer, const Words& words, std::string_view speaker, std::uint32_t seed,
             Timings* timings = nullptr)
        : _recognizer(recognizer), _words(words), _speaker(speaker), _random(seed), _timings(timings) {}

    /// The trials of `Speaker`'s voices and rooms.
    void MeasureSpeaker(Speaker& speaker) {
        // Only the rates are written here. Name, Folder and Words must stay untouched, because a
        // noise task on another thread may be reading them at the same time if this speaker is the
        // Teacher.
        speaker.Natural = MeasureVoice(speaker.Folder / "natural");
        speaker.Raised = MeasureVoice(speaker.Folder / "raised");
        for (const Room room : HarderRooms) {
            speaker.RoomsAccepted[room] = MeasureRoom(speaker.Folder / "natural", room);
        }
    }

    VoiceRates MeasureVoice(const std::filesystem::path& folder) {
        _trials = folder.filename().string();
        VoiceRates rates;
        for (const std::string& word : _words) {
            const std::vector<float> recording =
                InRoom(ReadSpeechFile(folder / (word + ".wav")), Room::Quiet, {}, _random);
            // The first trial offers four words that were not spoken. The second offers the same
            // four with one of them, at a random place, replaced by the spoken word, so the two
            // differ in a single entry.
            Words grammar = OtherWords(word);
            rates.OthersAccepted.Count(Listen(recording, grammar, word).has_value());
            grammar[std::uniform_int_distribution<std::size_t>(0, grammar.size() - 1)(_random)] = word;
            const std::optional<std::string> heard = Listen(recording, grammar, word);
            rates.Accepted.Count(heard == word);
            // An empty optional also compares unequal to the word, so without the first test each
            // rejection would count as a mistake.
            rates.Mistaken.Count(heard && heard != word);
        }
        return rates;
    }

    Rate MeasureRoom(const std::filesystem::path& folder, Room room) {
        _trials = NameOf(room);
        // The television says the speaker's other words, one after another.
        std::vector<float> television;
        // Stops with the word that brings the sound to four seconds or more. The step of 7 wraps
        // round the list: with 10 words it takes those at 1, 8, 5, 2 and so on.
        for (std::size_t index = 1; television.size() < SpeechSampleRate * 4; index += 7) {
            const std::vector<float> other = ReadSpeechFile(folder / (_words[index % _words.size()] + ".wav"));
            television.insert(television.end(), other.begin(), other.end());
        }
        Rate accepted;
        for (std::size_t index = 0; index < _words.size(); index += RoomWordStep) {
            const std::string& word = _words[index];
            const std::vector<float> recording =
                InRoom(ReadSpeechFile(folder / (word + ".wav")), room, television, _random);
            Words grammar = OtherWords(word);
            grammar[std::uniform_int_distribution<std::size_t>(0, grammar.size() - 1)(_random)] = word;
            // A rejection and a wrong word are both a miss here, as the rooms keep no separate
            // count of mistakes.
            accepted.Count(Listen(recording, grammar, word) == word);
        }
        return accepted;
    }

    /// Each noise with each grammar; what is taken for a word goes to `findings`, with what to look at.
    void MeasureNoises(const std::vector<Noise>& noises, std::span<const Words> grammars, std::string_view recognizer,
                       Rate& accepted, std::vector<std::string>& findings) {
        _trials = "noise";
        for (const Words& grammar : grammars) {
            for (const Noise& noise : noises) {
                const bool isAccepted = Listen(noise.Samples, grammar, "").has_value();
                // Nobody speaks in these trials, so a hit is an error, unlike in the rates of
                // expected words.
                accepted.Count(isAccepted);
                if (isAccepted) {
                    // _lastResult was stored by the Listen call just above, so the finding has to
                    // be written before the next trial replaces it.
                    findings.push_back(fmt::format("{} at {}, {} recognizer, grammar {}: {}", noise.Name, noise.Level,
                                                   recognizer, fmt::join(grammar, " "), _lastResult));
                }
            }
        }
    }

    /// As in the app, where the scoring is done during the silence that ends the utterance.
    double MeasureSlowestLiveResult(const std::filesystem::path& folder, std::vector<double>& feedTimes) {
        double slowest = 0;
        for (std::size_t index = 0; index < _words.size(); index += 8) {
            const std::vector<float> recording =
                InRoom(ReadSpeechFile(folder / (_words[index] + ".wav")), Room::Quiet, {}, _random);
            // Erasing an empty word removes nothing, so the grammar is drawn from the whole list
            // and may hold the spoken word. That does no harm, as only the times are read. Calling
            // the recognizer directly, not through Listen, keeps these real-time figures out of
            // _timings, which is for recordings fed at once.
            const RecognizedRecording outcome =
                _recognizer.Recognize(recording, OtherWords(""), RecordingRecognizer::Pace::RealTime);
            slowest = std::max(slowest, outcome.FinalResultDelay.count());
            feedTimes.push_back(outcome.SlowestFeed.count());
        }
        return slowest;
    }

    /// The child is still speaking when the game ends the recording: the sound stops in the middle of the word.
    std::vector<double> MeasureLiveCutOffResults(const std::filesystem::path& folder, std::vector<double>& feedTimes) {
        std::vector<double> delays;
        for (std::size_t index = 0; index < _words.size(); index += 4) {
            const std::vector<float> recording =
                InRoom(ReadSpeechFile(folder / (_words[index] + ".wav")), Room::Quiet, {}, _random);
            UtteranceDetector detector;
            detector.Append(recording);
            if (const std::optional<Utterance> utterance = detector.Find()) {
                // The cut falls in the middle of the detected speech, not of the recording: an
                // utterance from sample 4000 to 12000 ends at 8000. A recording without a detected
                // utterance adds no time, so there may be fewer delays than words tried.
                const std::size_t middle = (utterance->FirstSample + utterance->EndSample) / 2;
                const RecognizedRecording outcome = _recognizer.Recognize(
                    std::span(recording).first(middle), OtherWords(""), RecordingRecognizer::Pace::RealTime);
                delays.push_back(outcome.FinalResultDelay.count());
                feedTimes.push_back(outcome.SlowestFeed.count());
            }
        }
        return delays;
    }

private:
    Words OtherWords(const std::string& spoken) {
        Words others = _words;
        // At least four words must remain after this, because resize would fill a shorter list
        // with empty strings. The lower limit in FindSpeakers guarantees them.
        std::erase(others, spoken);
        std::ranges::shuffle(others, _random);
        others.resize(4);
        return others;
    }

    // The recording is fed without pauses, faster than the scoring can follow, so the final result waits for what
    // is left. In the app the sound comes as it is spoken.
    std::optional<std::string> Listen(std::span<const float> recording, const Words& grammar,
                                      const std::string& spoken) {
        const RecognizedRecording outcome = _recognizer.Recognize(recording, grammar);
        if (IsTracingReadings()) {
            // Follows the readings that the model printed for this trial, on this thread.
            fmt::print(stderr, "{}\n",
                       nlohmann::json{{"thread", TracingThread()},
                                      {"speaker", _speaker},
                                      {"trials", _trials},
                                      {"grammar", grammar},
                                      {"spoken", spoken},
                                      {"result", outcome.FinalResult}}
                           .dump());
        }
        if (_timings != nullptr) {
            _timings->Add(outcome);
        }
        _lastResult = outcome.FinalResult;
        return AcceptedWord(outcome.FinalResult);
    }

    RecordingRecognizer& _recognizer;
    const Words& _words;
    std::string _speaker;
    std::string _trials;
    std::string _lastResult;
    std::mt19937 _random;
    Timings* _timings;
};

/// A model of its own for each speaker, as a child has the app to herself, and one thread may use a model at a time.
class Models {
public:
    explicit Models(std::filesystem::path tuning) : _tuning(std::move(tuning)) {}

    std::unique_ptr<RecordingRecognizer> Load() {
        // Held until the recognizer is built, so jobs load their models one after another and
        // never change _folders at the same time.
        const std::scoped_lock lock(_lock);
        // Each recognizer gets its own copy of the tuning file in its own folder. The folder stays
        // until Models is destroyed, so Models has to outlive the recognizers, as it does in Run,
        // where it is declared before them.
        const std::filesystem::path copy =
            _folders.emplace_back(std::make_unique<TemporaryFolder>())->Path() / "tuning.json";
        std::filesystem::copy_file(_tuning, copy);
        return std::make_unique<RecordingRecognizer>(DevelopmentSpeechModel(copy));
    }

private:
    std::filesystem::path _tuning;
    std::mutex _lock;
    std::vector<std::unique_ptr<TemporaryFolder>> _folders;
};

// Noise is heard with grammars that together hold every word the benchmark uses, so that a word that some noise
// passes for is found whatever the draw: on recognizers that have heard nobody yet, and on ones that have learnt
// the voice of `Teacher`.
struct NoiseTrials {
    std::vector<Noise> Noises;
    std::vector<Words> Grammars;
    // Points into the vector of speakers, which must not be resized or sorted while the trials
    // run.
    const Speaker* Teacher = nullptr;
    std::mutex Lock;
    Rate Accepted;
    std::vector<std::string> Findings;

    // A few grammars to a task, the same whichever job runs it, so that what each recognizer has heard is too.
    static constexpr std::size_t Tasks = 12;

    void Measure(std::size_t task, Models& models) {
        std::vector<Words> grammars;
        // Tasks work in pairs: 2k and 2k + 1 take the same grammars, from index k in steps of 6,
        // the even one with a new recognizer and the odd one with a learnt one. With 20 grammars,
        // tasks 4 and 5 both take 2, 8 and 14. Together the tasks try each grammar twice on each
        // noise. Tasks must stay even, or two different starts would reach the same grammars.
        for (std::size_t index = task / 2; index < Grammars.size(); index += Tasks / 2) {
            grammars.push_back(Grammars[index]);
        }
        const std::unique_ptr<RecordingRecognizer> recognizer = models.Load();
        Listener listener(*recognizer, Teacher->Words, Teacher->Name, SeedOf(Teacher->Name));
        const bool isLearnt = task % 2 == 1;
        if (isLearnt) {
            // The rates are dropped, as this call is made only for what the recognizer learns from
            // the voice.
            listener.MeasureVoice(Teacher->Folder / "natural");
        }
        Rate accepted;
        std::vector<std::string> findings;
        listener.MeasureNoises(Noises, grammars, isLearnt ? "a learnt" : "a new", accepted, findings);
        // Results are gathered locally and added in one go, so the jobs do not wait for one
        // another while they listen.
        const std::scoped_lock lock(Lock);
        Accepted.Hits += accepted.Hits;
        Accepted.Trials += accepted.Trials;
        Findings.insert(Findings.end(), findings.begin(), findings.end());
    }
};

std::vector<Words> InFours(const std::vector<Speaker>& speakers) {
    Words words;
    for (const Speaker& speaker : speakers) {
        words.insert(words.end(), speaker.Words.begin(), speaker.Words.end());
    }
    // Speakers share words, and unique drops only equal neighbours, so the sort has to come first.
    std::ranges::sort(words);
    words.erase(std::ranges::unique(words).begin(), words.end());
    std::vector<Words> grammars;
    for (std::size_t first = 0; first < words.size(); first += 4) {
        Words& grammar = grammars.emplace_back();
        // The last grammar is filled up from the start of the list: 10 words give 0 to 3, 4 to 7,
        // and then 8, 9, 0 and 1. The second bound matters when there are fewer than four words in
        // all, where going round again would repeat a word within the grammar.
        for (std::size_t index = first; grammar.size() < 4 && grammar.size() < words.size(); ++index) {
            grammar.push_back(words[index % words.size()]);
        }
    }
    return grammars;
}

// The noise trials come after the speakers, on the jobs that are free.
void MeasureSpeakers(std::vector<Speaker>& speakers, NoiseTrials& noises, Models& models, int jobs) {
    std::atomic<std::size_t> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            // One counter hands out both kinds of task. Each increment gives its index to one job
            // only, so a Speaker's rates are written by a single thread and need no lock. With 5
            // speakers, 0 to 4 are the speakers and 5 to 16 are noise tasks 0 to 11.
            for (std::size_t index; (index = next++) < speakers.size() + NoiseTrials::Tasks;) {
                if (index >= speakers.size()) {
                    noises.Measure(index - speakers.size(), models);
                    continue;
                }
                Speaker& speaker = speakers[index];
                const std::unique_ptr<RecordingRecognizer> recognizer = models.Load();
                Listener(*recognizer, speaker.Words, speaker.Name, SeedOf(speaker.Name)).MeasureSpeaker(speaker);
                fmt::print(stderr, "{} done\n", speaker.Name);
            }
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is kept
            // for the caller. The job that failed stops, while the others carry on with the
            // remaining tasks; if several fail, the last failure stored is the one reported.
            const std::scoped_lock lock(failureLock);
            failure = std::current_exception();
        }
    };
    // Declared after everything the jobs refer to. If a thread cannot be started, those already
    // running are then joined before the counter, the lock and the failure are destroyed.
    std::vector<std::jthread> workers;
    for (int job = 0; job < jobs; ++job) {
        workers.emplace_back(work);
    }
    // Destroying a jthread joins it, so from here on the failure, the rates and the findings can
    // be read without a lock.
    workers.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
    // Findings arrive in the order in which the jobs finish, which varies; sorting them gives the
    // report a steady order.
    std::ranges::sort(noises.Findings);
}

// The same kinds of trial as the speakers' own, on a few of their words, one at a time.
Timings TimeSpeakers(const std::vector<Speaker>& speakers, Models& models) {
    Timings timings;
    for (const Speaker& speaker : speakers) {
        // The division rounds down, so the count is only roughly TimedWords: 12 words give a step
        // of 2 and 6 words, but 11 give a step of 1 and all 11.
        const std::size_t step = std::max<std::size_t>(1, speaker.Words.size() / TimedWords);
        Words words;
        for (std::size_t index = 0; index < speaker.Words.size(); index += step) {
            words.push_back(speaker.Words[index]);
        }
        Speaker timed{.Name = speaker.Name, .Folder = speaker.Folder, .Words = words};
        const std::unique_ptr<RecordingRecognizer> recognizer = models.Load();
        // The rates go into the temporary speaker and are dropped; only the timings are kept. The
        // seed is one higher than in MeasureSpeakers, so the generator starts from another state
        // than it did for the rates.
        Listener(*recognizer, timed.Words, timed.Name, SeedOf(timed.Name) + 1, &timings).MeasureSpeaker(timed);
    }
    return timings;
}

enum class Bound { AtLeast, AtMost };

struct Figure {
    std::string Name;
    double Value;
    Bound Kind;
    double Target;

    bool IsMet() const { return Kind == Bound::AtLeast ? Value >= Target : Value <= Target; }
};

// Takes the entry at size * percent / 100 of its own sorted copy. Of 10 values, 50 gives the sixth
// smallest, and 100 would point past the end, so it is held to the largest. With 100 values or
// fewer, the 99th percentile is the largest too. An empty list gives 0.
double Percentile(std::vector<double> values, std::size_t percent) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    return values[std::min(values.size() * percent / 100, values.size() - 1)];
}

// Speakers weigh the same however many trials they had: 10 hits of 10 and 20 of 40 give (100 + 50)
// / 2 = 75, not the 60 of the pooled trials. The list must not be empty, which Run checks before
// anything is measured.
template <class Select>
double Mean(const std::vector<Speaker>& speakers, Select select) {
    double sum = 0;
    for (const Speaker& speaker : speakers) {
        sum += select(speaker).Percent();
    }
    return sum / static_cast<double>(speakers.size());
}

template <class Select>
double Worst(const std::vector<Speaker>& speakers, Select select, Bound kind) {
    // Starts from the best possible value, so the first speaker can only equal or worsen it. The
    // kind tells which way is worse: the lowest rate where a figure has to be high, the highest
    // where it has to be low.
    double worst = kind == Bound::AtLeast ? 100 : 0;
    for (const Speaker& speaker : speakers) {
        worst = kind == Bound::AtLeast ? std::min(worst, select(speaker).Percent())
                                       : std::max(worst, select(speaker).Percent());
    }
    return worst;
}

void PrintSpeakers(const std::vector<Speaker>& speakers) {
    // The room titles are fixed here, while the rows walk HarderRooms, so a room added or moved
    // there needs its title changed here.
    fmt::print("{:<32}{:>7}{:>7}{:>7}  {:>7}{:>7}{:>7}  {:>6}{:>6}{:>6}{:>6}\n", "speaker, %", "expect", "other",
               "others", "raised", "other", "others", "noisy", "tv", "cheap", "far");
    fmt::print("{:<32}{:>7}{:>7}{:>7}  {:>7}{:>7}{:>7}  {:>6}{:>6}{:>6}{:>6}\n", "  (words; natural | raised | rooms)",
               "accept", "word", "accept", "accept", "word", "accept", "", "", "", "");
    for (const Speaker& speaker : speakers) {
        fmt::print("{:<32}{:>7.1f}{:>7.1f}{:>7.1f}  {:>7.1f}{:>7.1f}{:>7.1f} ",
                   fmt::format("{} ({})", speaker.Name, speaker.Words.size()), speaker.Natural.Accepted.Percent(),
                   speaker.Natural.Mistaken.Percent(), speaker.Natural.OthersAccepted.Percent(),
                   speaker.Raised.Accepted.Percent(), speaker.Raised.Mistaken.Percent(),
                   speaker.Raised.OthersAccepted.Percent());
        for (const Room room : HarderRooms) {
            fmt::print("{:>6.0f}", speaker.RoomsAccepted.at(room).Percent());
        }
        fmt::print("\n");
    }
}

int Run(const std::filesystem::path& corpus, std::string_view set, const std::filesystem::path& tuning, int jobs,
        std::size_t every) {
    std::vector<Speaker> speakers = FindSpeakers(corpus, set, every);
    if (speakers.empty()) {
        throw std::runtime_error("The corpus holds no " + std::string(set) + " speaker: " + corpus.string());
    }
    Models models(tuning);
    const auto loadStart = std::chrono::steady_clock::now();
    // Loaded before the workers start, so that no other job lengthens the measured time, which
    // includes making the folder and copying the tuning file. The recognizer then stays unused
    // until the workers have ended.
    const std::unique_ptr<RecordingRecognizer> alone = models.Load();
    const double modelLoad = RecognizedRecording::Duration(std::chrono::steady_clock::now() - loadStart).count();
    // The live timings come from a speaker with many words, who also teaches the recognizers that hear noise.
    const Speaker& timed =
        *std::ranges::max_element(speakers, {}, [](const Speaker& speaker) { return speaker.Words.size(); });
    // A fixed seed starts the generator alike in each run, so that figures of two runs can be
    // compared.
    std::mt19937 noiseRandom(SeedOf("noise"));
    NoiseTrials noises{.Noises = MakeNoises(noiseRandom), .Grammars = InFours(speakers), .Teacher = &timed};
    MeasureSpeakers(speakers, noises, models, jobs);

    // Alone on the machine's share, as in the app, once the recognizer has learnt a voice.
    Listener listener(*alone, timed.Words, timed.Name, SeedOf(timed.Name));
    listener.MeasureVoice(timed.Folder / "natural");
    std::vector<double> liveFeedTimes;
    const double slowestLive = listener.MeasureSlowestLiveResult(timed.Folder / "natural", liveFeedTimes);
    const std::vector<double> liveCutOffs = listener.MeasureLiveCutOffResults(timed.Folder / "natural", liveFeedTimes);
    const Timings timings = TimeSpeakers(speakers, models);

    // These two turn a member of VoiceRates into a selector for Mean and Worst:
    // natural(&VoiceRates::Accepted) reads speaker.Natural.Accepted.
    const auto natural = [](auto member) {
        return [member](const Speaker& speaker) { return speaker.Natural.*member; };
    };
    const auto raised = [](auto member) { return [member](const Speaker& speaker) { return speaker.Raised.*member; }; };
    // These figures decide the exit code. The room rates and processor times are printed without a
    // target and cannot fail the run.
    const std::vector<Figure> figures = {
        {"expected words accepted, mean, %", Mean(speakers, natural(&VoiceRates::Accepted)), Bound::AtLeast, 96},
        {"expected words accepted, worst speaker, %", Worst(speakers, natural(&VoiceRates::Accepted), Bound::AtLeast),
         Bound::AtLeast, 90},
        {"taken for another expected word, mean, %", Mean(speakers, natural(&VoiceRates::Mistaken)), Bound::AtMost, 1},
        {"other words accepted, mean, %", Mean(speakers, natural(&VoiceRates::OthersAccepted)), Bound::AtMost, 3},
        {"raised: expected words accepted, mean, %", Mean(speakers, raised(&VoiceRates::Accepted)), Bound::AtLeast, 93},
        {"raised: expected accepted, worst speaker, %", Worst(speakers, raised(&VoiceRates::Accepted), Bound::AtLeast),
         Bound::AtLeast, 85},
        {"raised: taken for another expected word, mean, %", Mean(speakers, raised(&VoiceRates::Mistaken)),
         Bound::AtMost, 1},
        {"raised: other words accepted, mean, %", Mean(speakers, raised(&VoiceRates::OthersAccepted)), Bound::AtMost,
         3},
        {"silence and noise accepted, %", noises.Accepted.Percent(), Bound::AtMost, 0},
        {"slowest feed of a recording, median, ms", Percentile(timings.FeedTimes, 50), Bound::AtMost, 10},
        {"slowest feed, 99th percentile, ms", Percentile(timings.FeedTimes, 99), Bound::AtMost, 10},
        {"final result, live, slowest, ms", slowestLive, Bound::AtMost, 50},
        {"slowest feed of a live recording, median, ms", Percentile(liveFeedTimes, 50), Bound::AtMost, 10},
        {"slowest feed of a live recording, slowest, ms", Percentile(liveFeedTimes, 100), Bound::AtMost, 10},
        {"final result, live, cut off in the word, median, ms", Percentile(liveCutOffs, 50), Bound::AtMost, 50},
        {"final result, live, cut off in the word, slowest, ms", Percentile(liveCutOffs, 100), Bound::AtMost, 50},
        {"final result, fed at once, median, ms", Percentile(timings.FinalResultTimes, 50), Bound::AtMost, 50},
        {"final result, fed at once, 99th percentile, ms", Percentile(timings.FinalResultTimes, 99), Bound::AtMost, 50},
        {"recognition time, % of the sound's", 100 * timings.WorkTime / timings.SoundTime, Bound::AtMost, 10},
        {"model load, ms", modelLoad, Bound::AtMost, 1000},
    };
    // Of the timed recordings fed at once, the processor time of all the recognizer's threads.
    const std::pair<std::string_view, double> processorTimes[] = {
        {"processor time, ms a second of sound", 1000 * timings.ProcessorTime / timings.SoundTime},
        {"processor time of the final result, median, ms", Percentile(timings.FinalResultProcessorTimes, 50)},
        {"processor time of the final result, p99, ms", Percentile(timings.FinalResultProcessorTimes, 99)},
    };

    fmt::print("{} speakers: {}\n\n", set, speakers.size());
    PrintSpeakers(speakers);
    fmt::print("\n");
    for (const Room room : HarderRooms) {
        const auto select = [room](const Speaker& speaker) { return speaker.RoomsAccepted.at(room); };
        fmt::print("{:<52}{:>6.1f}  worst {:.1f}\n", fmt::format("{}: expected words accepted, mean, %", NameOf(room)),
                   Mean(speakers, select), Worst(speakers, select, Bound::AtLeast));
    }
    fmt::print("\n");
    for (const Figure& figure : figures) {
        // The target is compared with the unrounded value: one noise accepted in 5000 trials is
        // 0.02 %, which prints as 0.0 against a target of 0 and is still MISSED.
        fmt::print("{:<52}{:>6.1f}  {} {:<3} {}\n", figure.Name, figure.Value,
                   figure.Kind == Bound::AtLeast ? ">=" : "<=", figure.Target, figure.IsMet() ? "met" : "MISSED");
    }
    fmt::print("\nnoise trials: {} ({} grammars)\n", noises.Accepted.Trials, noises.Grammars.size());
    for (const std::string& finding : noises.Findings) {
        fmt::print("noise accepted: {}\n", finding);
    }
    fmt::print("\ntimed recordings fed at once: {}\n", timings.FeedTimes.size());
    for (const auto& [name, value] : processorTimes) {
        fmt::print("{:<52}{:>6.1f}\n", name, value);
    }
    return std::ranges::all_of(figures, &Figure::IsMet) ? 0 : 1;
}

} // namespace
} // namespace Brindle

int main(int argumentCount, char** arguments) {
    std::vector<std::string_view> words(arguments + 1, arguments + argumentCount);
    const auto option = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = std::ranges::find(words, name);
        // A name at the very end has no value and stays in the list, where it counts as a
        // positional word: "CORPUS --jobs" makes "--jobs" the set, and the usage is printed.
        if (found == words.end() || found + 1 == words.end()) {
            return std::nullopt;
        }
        std::string value(found[1]);
        // Taking out the name with its value leaves only the positional words, so options may
        // stand anywhere. All of them must be read before the set is chosen and the words are
        // counted. Only the first use of an option is removed, so a repeated one leaves too many
        // words.
        words.erase(found, found + 2);
        return value;
    };
    const std::filesystem::path tuning = option("--tuning").value_or(Brindle::SourceSpeechTuning());
    const int jobs = std::stoi(option("--jobs").value_or("2"));
    const int every = std::stoi(option("--every").value_or("1"));
    const std::string_view set = words.size() == 2 ? words[1] : "report";
    // Zero must be refused for both numbers: without a job nothing would be measured, and a step
    // of 0 would never move the thinning loop in FindSpeakers forward.
    if (words.empty() || words.size() > 2 || (set != "tuning" && set != "report") || jobs < 1 || every < 1) {
        fmt::print(stderr, "{}", Brindle::Usage);
        return 2;
    }
    try {
        return Brindle::Run(words[0], set, tuning, jobs, static_cast<std::size_t>(every));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        // A run that could not be completed exits with 2, so a script can tell it from a missed
        // target, which gives 1.
        return 2;
    }
}
