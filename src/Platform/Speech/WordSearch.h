#pragma once

#include "Platform/Speech/FeatureExtractor.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SerialWorker.h"
#include "Platform/Speech/SpeechTuning.h"
#include "Platform/Speech/VoiceAdaptation.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ps_decoder_s;
struct fsg_model_s;

namespace Brindle {

/// The pronunciations of each expected word.
using ExpectedSounds = std::vector<std::vector<Pronunciation>>;

/// The best reading of an utterance that ends in a certain word.
struct Reading {
    /// A log likelihood, comparable only with the other readings of the same search.
    int Score = 0;
    int FirstFrame = 0;
    int EndFrame = 0;
    /// Whether other speech came before the word.
    bool HasLeadIn = false;
};

/// How well an utterance fits each expected word, and how well it fits other speech. A hopeless reading is absent.
struct Readings {
    /// Each expected word against the decoys, which may also come before it.
    std::vector<std::optional<Reading>> Expected;
    std::optional<Reading> Decoy;
    /// Each expected word on its own, where no decoy can crowd it out of the search.
    std::vector<std::optional<Reading>> Alone;
    /// The best string of any phones: what the sound is most like, whatever was said.
    std::optional<int> PhoneLoop;
    /// The phone loop's best string, in order.
    std::vector<PhoneSegment> Phones;
    int Frames = 0;

    /// How far the best expected word is ahead of the best decoy.
    double Lead() const;
    /// The best expected word on its own, if any survived.
    const std::optional<Reading>& BestAlone() const;
    /// How well the best word on its own explains the sound, per frame of the word: its lead over the phone loop,
    /// plus a share of its lead over the decoys, which is bounded, since a decoy that was pruned away tells only that
    /// it lost. The frames around the word fit the word's path and the loop alike, so they are not counted.
    double Evidence(const SpeechTuning& tuning) const;
    /// The share of the utterance's frames that the best word on its own spans.
    double Coverage(int utteranceFrames) const;
};

/// An absent reading scores below every other.
double ScoreOf(const std::optional<Reading>& reading);

/// PocketSphinx's grammar search, set up to score the expected words and the decoys against each other. The search
/// among the decoys takes about as long as the other two together, so those run beside it on a thread of their own.
class WordSearch {
public:
    /// Loads the acoustic model. Throws when it is missing.
    WordSearch(const std::filesystem::path& modelFolder, const SpeechTuning& tuning);

    /// Builds the search for these words. It takes a good part of the work of a short utterance, so it is done once
    /// for all the utterances of a grammar.
    void Use(const ExpectedSounds& expected, std::span<const Pronunciation> decoys);
    /// Each utterance takes one `Begin`, a `Process` for its frames as they come, and one `Finish`. `Process` scores
    /// frames for as long as `isWanted` holds, which it asks before each of them.
    void Begin();
    void Process(std::span<const Cepstrum> frames, const std::function<bool()>& isWanted);
    Readings Finish();
    /// Ends an utterance that nobody will read, so that the library lets go of its paths.
    void EndUtterance();
    /// The phones of the phone loop's best path in the last finished utterance.
    const std::vector<PhoneSegment>& PhoneSegments() const { return _phoneSegments; }
    /// How the expected word of this number was said on its own best path in the last finished utterance: the
    /// pronunciation and the frames that the word spans.
    std::optional<SpokenWord> WordAlone(int expected);
    /// Moves the means of all three searches' acoustic models, from the next utterance on. Throws when the library
    /// refuses the transform.
    void Adapt(const MeanTransform& transform);

private:
    /// A decoder and its grammar, in which every expected word ends in a state of its own.
    struct Search {
        std::shared_ptr<ps_decoder_s> Decoder;
        std::shared_ptr<fsg_model_s> Grammar;
    };

    static void AddWord(Search& search, const Pronunciation& pronunciation, int endState);
    static std::optional<Reading> ReadingEndingIn(Search& search, int state);
    static void Start(ps_decoder_s* decoder);
    std::optional<int> PhoneLoopScore();

    Search _withDecoys;
    Search _alone;
    std::shared_ptr<ps_decoder_s> _phones;
    std::vector<PhoneSegment> _phoneSegments;
    int _furtherWordScore = 0;
    float _languageWeight = 1;
    bool _isInUtterance = false;
    /// Runs the search alone and the phone loop. Idle between calls; being last, it stops before the decoders go.
    SerialWorker _beside;
};

} // namespace Brindle
