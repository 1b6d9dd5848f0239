#include "Platform/Speech/WordSearch.h"

#include "Platform/Speech/ModelLayout.h"

#include <fmt/format.h>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Brindle {
namespace {

constexpr const char* SearchName = "words";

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
    cmd_ln_t* settings =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", folder.c_str(), "-bestpath", "no", "-pl_window", "0", "-beam",
                    beam.c_str(), "-pbeam", phoneBeam.c_str(), "-wbeam", wordBeam.c_str(), "-silprob", "0.1", nullptr);
    _decoder.reset(ps_init(settings), ps_free);
    cmd_ln_free_r(settings);
    if (!_decoder) {
        throw std::runtime_error("Cannot load the speech model in " + folder.string());
    }
    // The features arrive with their mean removed.
    ps_get_feat(_decoder.get())->cmn = CMN_NONE;
}

void WordSearch::Use(const ExpectedSounds& expected, std::span<const Pronunciation> decoys) {
    // An utterance that nobody finished, because a newer one came, must end before the search changes.
    EndUtterance();
    const int stateCount = FirstExpectedState + static_cast<int>(expected.size());
    _grammar.reset(fsg_model_init(SearchName, ps_get_logmath(_decoder.get()), _languageWeight, stateCount),
                   fsg_model_free);
    _grammar->start_state = StartState;
    _grammar->final_state = DecoyState;

    for (const Pronunciation& decoy : decoys) {
        AddWord(decoy, DecoyState);
    }
    for (int state = FirstExpectedState; state < stateCount; ++state) {
        for (const Pronunciation& pronunciation : expected[state - FirstExpectedState]) {
            AddWord(pronunciation, state);
        }
    }
    fsg_model_null_trans_add(_grammar.get(), DecoyState, StartState, _furtherWordScore * GrammarScoreScale);

    if (ps_set_fsg(_decoder.get(), SearchName, _grammar.get()) < 0 || ps_set_search(_decoder.get(), SearchName) < 0) {
        throw std::runtime_error("Cannot set up the speech grammar");
    }
}

void WordSearch::Begin() {
    EndUtterance();
    _grammar->final_state = DecoyState;
    ps_start_stream(_decoder.get());
    ps_start_utt(_decoder.get());
    _isInUtterance = true;
}

void WordSearch::EndUtterance() {
    if (std::exchange(_isInUtterance, false)) {
        ps_end_utt(_decoder.get());
    }
}

void WordSearch::Process(Cepstrum& frame) {
    mfcc_t* row = frame.data();
    ps_process_cep(_decoder.get(), &row, 1, FALSE, FALSE);
}

Readings WordSearch::Finish() {
    EndUtterance();
    Readings readings{.Decoy = ReadingEndingIn(DecoyState)};
    for (int state = FirstExpectedState; state < _grammar->n_state; ++state) {
        readings.Expected.push_back(ReadingEndingIn(state));
    }
    return readings;
}

// Words are named by their sound, so no text from a grammar ever reaches the library.
void WordSearch::AddWord(const Pronunciation& pronunciation, int endState) {
    const std::string name = fmt::format("{}", fmt::join(pronunciation, "_"));
    if (char* known = ps_lookup_word(_decoder.get(), name.c_str())) {
        ckd_free(known);
    } else {
        ps_add_word(_decoder.get(), name.c_str(), fmt::format("{}", fmt::join(pronunciation, " ")).c_str(), FALSE);
    }
    fsg_model_trans_add(_grammar.get(), StartState, endState, 0, fsg_model_word_add(_grammar.get(), name.c_str()));
}

// The library reports the best path into the grammar's final state, so each state takes a turn at being that.
std::optional<Reading> WordSearch::ReadingEndingIn(int state) {
    _grammar->final_state = state;
    Reading reading;
    if (ps_get_hyp(_decoder.get(), &reading.Score) == nullptr) {
        return std::nullopt;
    }
    for (ps_seg_t* segment = ps_seg_iter(_decoder.get()); segment != nullptr; segment = ps_seg_next(segment)) {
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
