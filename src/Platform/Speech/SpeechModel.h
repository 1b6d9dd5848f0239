#pragma once

#include "Platform/Speech/FeatureExtractor.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SpeechTuning.h"
#include "Platform/Speech/WordSearch.h"

#include <atomic>
#include <filesystem>
#include <future>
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

    /// Starts to score an utterance against the pronunciations of each expected word, in place of any earlier one.
    /// Gives a ticket, by which the caller can tell later whether the work is still its own.
    int StartScoring(std::span<const float> samples, float pitch, const ExpectedSounds& expected);
    int CurrentTicket() const { return _ticket; }
    /// Waits for the scoring, and gives the readings at the warp where an expected word does best.
    Readings TakeReadings();

private:
    struct Lane {
        float LowestPitch = 0;
        FeatureExtractor Features;
        WordSearch Search;
    };

    void CancelScoring();
    void SetExpected(const ExpectedSounds& expected);
    Readings Score(Lane& lane) const;

    PronunciationDictionary _dictionary;
    SpeechTuning _tuning;
    std::vector<Lane> _lanes;
    ExpectedSounds _expected;
    std::vector<Pronunciation> _decoys;
    std::vector<float> _samples;
    int _ticket = 0;
    std::atomic<bool> _isCancelled = false;
    std::vector<std::future<Readings>> _scoring;
};

} // namespace Brindle
