#pragma once

#include "Platform/Speech/FeatureExtractor.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SpeechTuning.h"
#include "Platform/Speech/WordSearch.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <vector>

namespace Brindle {

/// The loaded dictionary and acoustic model. It scores one utterance at a time, at several warps at once, each on a
/// thread of its own. Call it from one thread only.
class SpeechModel {
public:
    /// Throws when the folder holds no model.
    explicit SpeechModel(const std::filesystem::path& folder);
    ~SpeechModel();

    const PronunciationDictionary& Dictionary() const { return _dictionary; }
    const SpeechTuning& Tuning() const { return _tuning; }

    /// Builds the searches for these words in the background, while the speech is still being recorded, so that
    /// scoring can begin at once. Any earlier scoring is cancelled.
    void Prepare(const ExpectedSounds& expected);
    /// Starts to score an utterance against the pronunciations of each expected word, in place of any earlier one.
    /// Gives a ticket, by which the caller can tell later whether the work is still its own.
    int StartScoring(std::span<const float> samples, float pitch, const ExpectedSounds& expected);
    int CurrentTicket() const { return _ticket; }
    /// Waits for the scoring, and gives the readings at the warp where an expected word does best.
    Readings TakeReadings();

private:
    struct Grammar {
        ExpectedSounds Expected;
        std::vector<Pronunciation> Decoys;
    };

    struct Lane {
        float LowestPitch = 0;
        FeatureExtractor Features;
        WordSearch Search;
        /// Touched only by the lane's own tasks, which run one after another.
        std::shared_ptr<const Grammar> SearchGrammar;
        /// The lane's latest preparation, which its next task waits for.
        std::shared_future<void> Prepared;
    };

    void CancelScoring();
    void SetExpected(const ExpectedSounds& expected);
    static void EnsureGrammar(Lane& lane, const std::shared_ptr<const Grammar>& grammar);
    Readings Score(Lane& lane, const std::shared_ptr<const Grammar>& grammar) const;

    PronunciationDictionary _dictionary;
    SpeechTuning _tuning;
    std::vector<Lane> _lanes;
    std::shared_ptr<const Grammar> _grammar;
    std::vector<float> _samples;
    int _ticket = 0;
    std::atomic<bool> _isCancelled = false;
    std::vector<std::future<Readings>> _scoring;
};

} // namespace Brindle
