#pragma once

#include "Platform/Speech/SerialWorker.h"
#include "Platform/Speech/UtteranceDetector.h"
#include "Platform/Speech/WordSearch.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

class SpeechModel;
struct SpeechTuning;

inline constexpr std::string_view UnknownWord = "[unk]";

struct HeardWord {
    std::string_view Word;
    double Start = 0;
    double End = 0;
    double Confidence = 1;
};

/// What an utterance's readings say was heard: an expected word, perhaps after other speech, or `UnknownWord`.
/// `scoredStart` is the sample at which the readings' frames start.
std::vector<HeardWord> Interpret(const Utterance& utterance, std::size_t scoredStart, const Readings& readings,
                                 std::span<const std::string> words, const ExpectedSounds& sounds,
                                 const SpeechTuning& tuning);

/// Listens to one recording for one of a few words. Other speech may come before the word, as in "it's a cat".
class Recognizer {
public:
    /// `grammar` is a JSON array of lower-case words. One that the dictionary lacks is logged and left out.
    Recognizer(std::shared_ptr<SpeechModel> model, std::string_view grammar);

    /// Takes mono samples in -1..1. True once half a second has passed since the speech stopped.
    bool Accept(std::span<const float> samples);
    /// Ends the utterance and says what it held. Later samples belong to a new one.
    std::string TakeFinalResult();

private:
    /// The part of the recording that the model is scoring.
    struct Scored {
        std::size_t Start = 0;
        std::size_t End = 0;
        int Ticket = 0;
    };

    void KeepScoring(const Utterance& utterance, SerialWorker::Clock::time_point deadline);

    std::shared_ptr<SpeechModel> _model;
    std::vector<std::string> _words;
    ExpectedSounds _sounds;
    UtteranceDetector _detector;
    std::optional<Scored> _scored;
};

} // namespace Brindle
