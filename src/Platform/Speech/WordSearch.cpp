#include "Platform/Speech/WordSearch.h"

#include "Platform/Speech/ModelLayout.h"

#include <fmt/format.h>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>
#include <utility>

namespace Brindle {
namespace {

constexpr const char* SearchName = "words";
constexpr const char* PhoneSearchName = "phones";

// Every expected word ends in a state of its own, so that the search keeps a best path for each of them.
constexpr int StartState = 0;
constexpr int DecoyState = 1;
constexpr int FirstExpectedState = 2;

// The library shifts grammar scores down by ten bits to get path scores.
constexpr int GrammarScoreScale = 1024;

} // namespace

double ScoreOf(const std::optional<Reading>& reading) {
    return reading ? reading->Score : -std::numeric_limits<double>::infinity();
}

double Readings::Lead() const {
    double best = ScoreOf(std::nullopt);
    for (const std::optional<Reading>& reading : Expected) {
        best = std::max(best, ScoreOf(reading));
    }
    return std::isinf(best) ? best : best - ScoreOf(Decoy);
}

const std::optional<Reading>& Readings::BestAlone() const {
    static const std::optional<Reading> none;
    const auto best = std::ranges::max_element(Alone, {}, ScoreOf);
    return best == Alone.end() ? none : *best;
}

double Readings::Evidence(const SpeechTuning& tuning) const {
    const std::optional<Reading>& best = BestAlone();
    if (!best || !PhoneLoop) {
        return ScoreOf(std::nullopt);
    }
    const double frames = std::max(best->EndFrame - best->FirstFrame, 1);
    const double bound = tuning.DecoyLeadBound;
    const double overDecoys = std::clamp(Lead() / frames, -bound, bound);
    return (best->Score - *PhoneLoop) / frames + tuning.DecoyLeadWeight * overDecoys;
}

double Readings::Coverage(int utteranceFrames) const {
    const std::optional<Reading>& best = BestAlone();
    return best ? static_cast<double>(best->EndFrame - best->FirstFrame) / std::max(utteranceFrames, 1) : 0;
}

WordSearch::WordSearch(const std::filesystem::path& modelFolder, const SpeechTuning& tuning)
    : _furtherWordScore(tuning.FurtherWordScore), _languageWeight(tuning.LanguageWeight) {
    // The library ends the process when it misses one of these.
    const std::filesystem::path folder = modelFolder / SpeechModelLayout::AcousticModelFolder;
    for (const char* file :
         {"feat.params", "mdef", "means", "noisedict", "sendump", "transition_matrices", "variances"}) {
        if (!std::filesystem::is_regular_file(folder / file) || std::filesystem::is_empty(folder / file)) {
            throw std::runtime_error("The speech model lacks " + (folder / file).string());
        }
    }

    const std::string beam = fmt::format("{:g}", tuning.Beam);
    const std::string phoneBeam = fmt::format("{:g}", tuning.PhoneBeam);
    const std::string wordBeam = fmt::format("{:g}", tuning.WordBeam);
    const std::string phoneInsertion = fmt::format("{:g}", tuning.PhoneLoopInsertion);
    const auto load = [&](cmd_ln_t* settings) {
        std::shared_ptr<ps_decoder_s> decoder(ps_init(settings), ps_free);
        cmd_ln_free_r(settings);
        if (!decoder) {
            throw std::runtime_error("Cannot load the speech model in " + folder.string());
        }
        // The features arrive with their mean removed.
        ps_get_feat(decoder.get())->cmn = CMN_NONE;
        return decoder;
    };
    const auto words = [&] {
        return cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", folder.c_str(), "-bestpath", "no", "-pl_window", "0",
                           "-beam", beam.c_str(), "-pbeam", phoneBeam.c_str(), "-wbeam", wordBeam.c_str(), "-silprob",
                           "0.1", nullptr);
    };
    _withDecoys.Decoder = load(words());
    _alone.Decoder = load(words());
    // Phones without their neighbours' context: the loop is a yardstick, not a transcript, and this is cheap.
    _phones = load(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", folder.c_str(), "-allphone_ci", "yes", "-beam",
                               beam.c_str(), "-pbeam", phoneBeam.c_str(), "-pip", phoneInsertion.c_str(), nullptr));
    if (ps_set_allphone(_phones.get(), PhoneSearchName, nullptr) < 0 ||
        ps_set_search(_phones.get(), PhoneSearchName) < 0) {
        throw std::runtime_error("Cannot set up the phone loop");
    }
}

void WordSearch::Use(const ExpectedSounds& expected, std::span<const Pronunciation> decoys) {
    // An utterance that nobody finished, because a newer one came, must end before the search changes.
    EndUtterance();
    const int stateCount = FirstExpectedState + static_cast<int>(expected.size());
    for (Search* search : {&_withDecoys, &_alone}) {
        search->Grammar.reset(
            fsg_model_init(SearchName, ps_get_logmath(search->Decoder.get()), _languageWeight, stateCount),
            fsg_model_free);
        search->Grammar->start_state = StartState;
        search->Grammar->final_state = DecoyState;
        for (int state = FirstExpectedState; state < stateCount; ++state) {
            for (const Pronunciation& pronunciation : expected[state - FirstExpectedState]) {
                AddWord(*search, pronunciation, state);
            }
        }
    }
    for (const Pronunciation& decoy : decoys) {
        AddWord(_withDecoys, decoy, DecoyState);
    }
    fsg_model_null_trans_add(_withDecoys.Grammar.get(), DecoyState, StartState, _furtherWordScore * GrammarScoreScale);

    for (Search* search : {&_withDecoys, &_alone}) {
        if (ps_set_fsg(search->Decoder.get(), SearchName, search->Grammar.get()) < 0 ||
            ps_set_search(search->Decoder.get(), SearchName) < 0) {
            throw std::runtime_error("Cannot set up the speech grammar");
        }
    }
}

void WordSearch::Start(ps_decoder_s* decoder) {
    ps_start_stream(decoder);
    ps_start_utt(decoder);
}

void WordSearch::Begin() {
    EndUtterance();
    for (Search* search : {&_withDecoys, &_alone}) {
        search->Grammar->final_state = DecoyState;
        Start(search->Decoder.get());
    }
    Start(_phones.get());
    _isInUtterance = true;
}

void WordSearch::EndUtterance() {
    if (std::exchange(_isInUtterance, false)) {
        for (ps_decoder_s* decoder : {_withDecoys.Decoder.get(), _alone.Decoder.get(), _phones.get()}) {
            ps_end_utt(decoder);
        }
    }
}

void WordSearch::Process(std::span<const Cepstrum> frames, const std::function<bool()>& isWanted) {
    const auto score = [&](std::initializer_list<ps_decoder_s*> decoders) {
        for (ps_decoder_s* decoder : decoders) {
            for (Cepstrum frame : frames) {
                if (!isWanted()) {
                    break;
                }
                mfcc_t* row = frame.data();
                ps_process_cep(decoder, &row, 1, FALSE, FALSE);
            }
        }
    };
    _beside.Post([&] { score({_alone.Decoder.get(), _phones.get()}); });
    score({_withDecoys.Decoder.get()});
    _beside.WaitUntilIdle();
}

Readings WordSearch::Finish() {
    EndUtterance();
    Readings readings{.Decoy = ReadingEndingIn(_withDecoys, DecoyState),
                      .PhoneLoop = PhoneLoopScore(),
                      .Phones = _phoneSegments,
                      .Frames = ps_get_n_frames(_phones.get())};
    for (int state = FirstExpectedState; state < _withDecoys.Grammar->n_state; ++state) {
        readings.Expected.push_back(ReadingEndingIn(_withDecoys, state));
        readings.Alone.push_back(ReadingEndingIn(_alone, state));
    }
    return readings;
}

// The score of the phone loop's best path, summed over its phones. The library never frees the list of phones that
// ending the utterance made (a few hundred bytes an utterance, which the leak checker is told of); asking for a
// hypothesis would make and lose a second one.
std::optional<int> WordSearch::PhoneLoopScore() {
    std::optional<int> total;
    _phoneSegments.clear();
    for (ps_seg_t* segment = ps_seg_iter(_phones.get()); segment != nullptr; segment = ps_seg_next(segment)) {
        PhoneSegment& phone = _phoneSegments.emplace_back(PhoneSegment{ps_seg_word(segment)});
        ps_seg_frames(segment, &phone.FirstFrame, &phone.EndFrame);
        ++phone.EndFrame;
        int32 acoustic = 0;
        int32 language = 0;
        int32 backoff = 0;
        ps_seg_prob(segment, &acoustic, &language, &backoff);
        total = total.value_or(0) + acoustic + language;
    }
    return total;
}

std::optional<SpokenWord> WordSearch::WordAlone(int expected) {
    _alone.Grammar->final_state = FirstExpectedState + expected;
    int32 score = 0;
    if (ps_get_hyp(_alone.Decoder.get(), &score) == nullptr) {
        return std::nullopt;
    }
    std::optional<SpokenWord> word;
    for (ps_seg_t* segment = ps_seg_iter(_alone.Decoder.get()); segment != nullptr; segment = ps_seg_next(segment)) {
        // Words are named by their phones, joined by underscores.
        if (const std::string_view name = ps_seg_word(segment); std::isupper(static_cast<unsigned char>(name[0]))) {
            word.emplace();
            for (std::size_t start = 0; start <= name.size();) {
                const std::size_t end = std::min(name.find('_', start), name.size());
                word->Phones.emplace_back(name.substr(start, end - start));
                start = end + 1;
            }
            ps_seg_frames(segment, &word->FirstFrame, &word->EndFrame);
            ++word->EndFrame;
        }
    }
    return word;
}

void WordSearch::Adapt(const MeanTransform& transform) {
    EndUtterance();
    // The library reads a transform only from a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        fmt::format("voice-{:x}.mllr", std::random_device()() * 65536ull + std::random_device()());
    {
        std::ofstream out(file);
        out << transform.ToLibraryText();
        if (!out.flush()) {
            std::filesystem::remove(file);
            throw std::runtime_error("Cannot write the voice's transform to " + file.string());
        }
    }
    ps_mllr_t* mllr = ps_mllr_read(file.c_str());
    std::filesystem::remove(file);
    if (mllr == nullptr) {
        throw std::runtime_error("The speech library refused the voice's transform");
    }
    // Each decoder keeps a reference of its own. The library rereads the model's Gaussians for each, which takes
    // about as long as scoring a short word, so two of them take the transform beside the third.
    const auto update = [mllr](ps_decoder_s* decoder) {
        return ps_update_mllr(decoder, ps_mllr_retain(mllr)) != nullptr;
    };
    bool isTakenBeside = false;
    _beside.Post([&] { isTakenBeside = update(_alone.Decoder.get()) && update(_phones.get()); });
    const bool isTaken = update(_withDecoys.Decoder.get());
    _beside.WaitUntilIdle();
    ps_mllr_free(mllr);
    if (!isTaken || !isTakenBeside) {
        throw std::runtime_error("The speech library refused the voice's transform");
    }
}

// Words are named by their sound, so no text from a grammar ever reaches the library.
void WordSearch::AddWord(Search& search, const Pronunciation& pronunciation, int endState) {
    const std::string name = fmt::format("{}", fmt::join(pronunciation, "_"));
    if (char* known = ps_lookup_word(search.Decoder.get(), name.c_str())) {
        ckd_free(known);
    } else {
        ps_add_word(search.Decoder.get(), name.c_str(), fmt::format("{}", fmt::join(pronunciation, " ")).c_str(),
                    FALSE);
    }
    fsg_model_trans_add(search.Grammar.get(), StartState, endState, 0,
                        fsg_model_word_add(search.Grammar.get(), name.c_str()));
}

// The library reports the best path into the grammar's final state, so each state takes a turn at being that.
std::optional<Reading> WordSearch::ReadingEndingIn(Search& search, int state) {
    search.Grammar->final_state = state;
    Reading reading;
    if (ps_get_hyp(search.Decoder.get(), &reading.Score) == nullptr) {
        return std::nullopt;
    }
    for (ps_seg_t* segment = ps_seg_iter(search.Decoder.get()); segment != nullptr; segment = ps_seg_next(segment)) {
        // Silence, noises and empty steps are named in brackets of some kind.
        if (std::isupper(static_cast<unsigned char>(*ps_seg_word(segment)))) {
            reading.HasLeadIn = reading.EndFrame > 0;
            ps_seg_frames(segment, &reading.FirstFrame, &reading.EndFrame);
            ++reading.EndFrame;
        }
    }
    return reading;
}

} // namespace Brindle
