#pragma once

#include "Platform/Speech/FeatureExtractor.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SerialWorker.h"
#include "Platform/Speech/SpeechTuning.h"
#include "Platform/Speech/VoiceAdaptation.h"
#include "Platform/Speech/WordSearch.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Brindle {

/// With BRINDLE_SPEECH_READINGS set, each utterance's readings at every warp go to the standard error, one JSON line
/// each, named by the calling thread, so that the decision can be studied trial by trial.
bool IsTracingReadings();
std::string TracingThread();

/// The loaded dictionary and acoustic model. It scores one utterance at a time, while it is spoken, at several warps
/// at once, each on threads of its own, and only at the warps that the voice's pitch so far may suit. Call it from one
/// thread only.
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
    /// Starts to score an utterance against the pronunciations of each expected word, in place of any earlier one,
    /// from its first samples. Gives a ticket, by which the caller can tell later whether the work is still its own.
    /// `pitch` is the voice's so far.
    int BeginScoring(std::span<const float> samples, const ExpectedSounds& expected, float pitch);
    /// Scores the utterance's next samples, if any, for a voice whose pitch is now this.
    void ContinueScoring(std::span<const float> samples, float pitch);
    /// Waits until the scoring has caught up with the samples given so far, or the deadline has come.
    void CatchUp(SerialWorker::Clock::time_point deadline);
    int CurrentTicket() const { return _ticket; }
    /// Waits for the scoring, and gives the readings at the warp where an expected word does best, of the warps that
    /// suit a voice of this pitch.
    Readings TakeReadings(float pitch);

private:
    struct Grammar {
        ExpectedSounds Expected;
        std::vector<Pronunciation> Decoys;
    };

    /// Touched only by its worker's tasks, and read once the worker is idle.
    struct Lane {
        float LowestPitch = 0;
        FeatureExtractor Features;
        WordSearch Search;
        std::shared_ptr<const Grammar> SearchGrammar;
        std::optional<Readings> Result;
        std::exception_ptr Failure;
        /// Comes to the voice, from the frames of each utterance that the lane finished.
        std::optional<VoiceAdaptation> Adaptation;
        std::vector<Cepstrum> Heard;
        bool HasFinished = false;
        /// The word that beat the decoys, if one did.
        std::optional<SpokenWord> Word;
        double LearntSinceUpdate = 0;
        /// The ticket of the utterance that the lane scores; work for any other is dropped.
        std::atomic<int> Ticket = 0;
        /// Whether it follows the current utterance. Touched only by the caller's thread.
        bool IsFollowing = false;
        SerialWorker Worker;
    };

    void SetExpected(const ExpectedSounds& expected);
    /// Starts the lane on the utterance's samples so far.
    void Follow(Lane& lane);
    void StopFollowing(Lane& lane);
    void DropAll();
    static void EnsureGrammar(Lane& lane, const std::shared_ptr<const Grammar>& grammar);
    static void Process(Lane& lane, const std::vector<Cepstrum>& frames, int ticket);
    void Learn(Lane& lane) const;

    PronunciationDictionary _dictionary;
    SpeechTuning _tuning;
    std::shared_ptr<const Grammar> _grammar;
    int _ticket = 0;
    /// The samples of the current utterance, from which a lane that begins to suit the voice late starts.
    std::vector<float> _samples;
    std::vector<std::unique_ptr<Lane>> _lanes;
};

} // namespace Brindle
