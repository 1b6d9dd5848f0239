#pragma once

#include "Engine/Core/Fields.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Brindle {

/// One speaker size that an utterance is scored as.
struct SpeakerWarp {
    /// How much higher than an adult's the speaker's resonances lie.
    float Warp = 1;
    /// In Hz. Trying a warp on a voice that is too deep for it only invites mistakes.
    float LowestPitch = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Warp", &SpeakerWarp::Warp}, Field{"LowestPitch", &SpeakerWarp::LowestPitch}};
    }
};

/// What each step costs that turns the phones the phone loop heard into a word's pronunciation.
struct PhoneCosts {
    /// A phone of the pronunciation that was not heard.
    double Dropped = 1;
    /// A phone heard that the pronunciation lacks: the free loop hears many short ones that nobody said.
    double Added = 1;
    double Changed = 1;
    /// One phone heard as a close one (see `AreClose`), as accents and a poor fit often do.
    double ChangedClose = 1;

    static constexpr auto Fields() {
        return std::tuple{Field{"Dropped", &PhoneCosts::Dropped}, Field{"Added", &PhoneCosts::Added},
                          Field{"Changed", &PhoneCosts::Changed}, Field{"ChangedClose", &PhoneCosts::ChangedClose}};
    }
};

/// How the phone loop hears each phone of a word, learnt from words that were said and heard: each step that turns
/// the phones it heard into a pronunciation costs minus the log of how much likelier that step is for the word than
/// for any speech. A phone heard as itself or as one that the acoustic model or an accent often takes for it costs
/// little or less than nothing; one that other speech gives only by chance costs much.
struct HeardPhoneOdds {
    /// The phones that the loop hears, in the order of `Added` and of each row of `Changed`.
    std::vector<std::string> Phones;
    /// A phone heard that no phone of the word accounts for.
    std::vector<double> Added;
    /// A phone of the word that the loop heard nothing for.
    std::map<std::string, double, std::less<>> Dropped;
    /// For each phone of the word, each of `Phones` heard for it.
    std::map<std::string, std::vector<double>, std::less<>> Changed;
    /// A phone that the table lacks, heard or said.
    double Unknown = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Phones", &HeardPhoneOdds::Phones}, Field{"Added", &HeardPhoneOdds::Added},
                          Field{"Dropped", &HeardPhoneOdds::Dropped}, Field{"Changed", &HeardPhoneOdds::Changed},
                          Field{"Unknown", &HeardPhoneOdds::Unknown}};
    }
};

/// The recognizer's numbers, chosen on the speech benchmark's tuning speakers. The model folder holds them beside the
/// acoustic model.
struct SpeechTuning {
    std::vector<SpeakerWarp> Warps;
    /// Everyday words that between them cover the sounds of English. They compete with the expected words, so that
    /// other speech finds something that fits it better.
    std::vector<std::string> Decoys;
    /// A decoy this many phones or fewer from an expected word is left out: it would refuse a learner's accent.
    int DecoyDistance = 1;
    /// The best of hundreds of decoys often fits a little better than the word that was really said: a word this
    /// far behind the best decoy is still taken, whatever the phone loop says.
    double DecoyHandicap = 0;
    /// How far behind a free string of phones, per frame, the evidence for the best word may fall and the word still
    /// be taken (see `Readings::Evidence`). A voice the model has never heard fits every word less well.
    double LeastEvidence = 0;
    /// The least share of the utterance that the best word on its own must span, when the decoys did not let it
    /// through: other speech that shares only a part with the word leaves the rest to the silence around it.
    double LeastCoverage = 0;
    /// The evidence also counts how nearly the phone loop heard the word's phones (see `PhoneMismatch`): this much
    /// for each unit by which the mismatch lies below `UsualMismatch`, and as much against it above.
    double MismatchWeight = 0;
    double UsualMismatch = 0;
    PhoneCosts HeardPhoneCosts;
    /// The evidence also counts the odds that the loop heard the word's phones (see `HeardOdds`): this much for each
    /// unit by which they lie above `UsualHeardOdds`, and as much against it below.
    double HeardOddsWeight = 0;
    double UsualHeardOdds = 0;
    HeardPhoneOdds HeardPhones;
    /// How much the word's lead over the decoys, per frame, adds to the evidence, and the most it can add or take.
    double DecoyLeadWeight = 0;
    double DecoyLeadBound = 0;
    /// The price of each further phone in the loop, as a probability.
    double PhoneLoopInsertion = 1;
    /// The lead over the runner-up that makes a word e times as likely.
    double ConfidenceScale = 1;
    /// Without a price on every further word, a string of short decoys would fit anything.
    int FurtherWordScore = 0;
    float LanguageWeight = 1;
    /// How many frames, of a hundredth of a second, the scoring lags behind the sound, so that the mean that each
    /// frame loses knows a little of what follows. Each of them is left to score when the result is asked for.
    int LookaheadFrames = 0;
    /// Each utterance's mean starts from a prior that weighs as much as this many of its frames: the mean of the
    /// speech heard so far, which counts as `SessionMeanFrames` frames against each new utterance's own (0: the mean
    /// of the speech that the model was trained on).
    double PriorMeanFrames = 30;
    double SessionMeanFrames = 0;
    /// The acoustic model comes to the voice at this pace (see `VoiceAdaptation`); no session frames: it stays as it
    /// is. The searches take a new transform once this many more frames were learnt from, since that costs about as
    /// much as scoring a short word.
    double AdaptationSessionFrames = 0;
    double AdaptationUtteranceFrames = 0;
    double AdaptationLeastFrames = 0;
    double AdaptationPriorFrames = 0;
    int AdaptationDensities = 1;
    double AdaptationUpdateFrames = 0;
    bool AdaptationFromWords = false;
    /// How far below the best path, as a likelihood ratio, a path may fall and still be followed: into and within a
    /// phone, and out of a word. Narrower beams follow fewer paths, which is most of the time a result takes.
    double Beam = 1e-30;
    double PhoneBeam = 1e-30;
    double WordBeam = 1e-25;

    static constexpr auto Fields() {
        return std::tuple{Field{"Warps", &SpeechTuning::Warps},
                          Field{"Decoys", &SpeechTuning::Decoys},
                          Field{"DecoyDistance", &SpeechTuning::DecoyDistance},
                          Field{"DecoyHandicap", &SpeechTuning::DecoyHandicap},
                          Field{"LeastEvidence", &SpeechTuning::LeastEvidence},
                          Field{"LeastCoverage", &SpeechTuning::LeastCoverage},
                          Field{"MismatchWeight", &SpeechTuning::MismatchWeight},
                          Field{"UsualMismatch", &SpeechTuning::UsualMismatch},
                          Field{"HeardPhoneCosts", &SpeechTuning::HeardPhoneCosts},
                          Field{"HeardOddsWeight", &SpeechTuning::HeardOddsWeight},
                          Field{"UsualHeardOdds", &SpeechTuning::UsualHeardOdds},
                          Field{"HeardPhones", &SpeechTuning::HeardPhones},
                          Field{"DecoyLeadWeight", &SpeechTuning::DecoyLeadWeight},
                          Field{"DecoyLeadBound", &SpeechTuning::DecoyLeadBound},
                          Field{"PhoneLoopInsertion", &SpeechTuning::PhoneLoopInsertion},
                          Field{"ConfidenceScale", &SpeechTuning::ConfidenceScale},
                          Field{"FurtherWordScore", &SpeechTuning::FurtherWordScore},
                          Field{"LanguageWeight", &SpeechTuning::LanguageWeight},
                          Field{"LookaheadFrames", &SpeechTuning::LookaheadFrames},
                          Field{"PriorMeanFrames", &SpeechTuning::PriorMeanFrames},
                          Field{"SessionMeanFrames", &SpeechTuning::SessionMeanFrames},
                          Field{"AdaptationSessionFrames", &SpeechTuning::AdaptationSessionFrames},
                          Field{"AdaptationUtteranceFrames", &SpeechTuning::AdaptationUtteranceFrames},
                          Field{"AdaptationLeastFrames", &SpeechTuning::AdaptationLeastFrames},
                          Field{"AdaptationPriorFrames", &SpeechTuning::AdaptationPriorFrames},
                          Field{"AdaptationDensities", &SpeechTuning::AdaptationDensities},
                          Field{"AdaptationUpdateFrames", &SpeechTuning::AdaptationUpdateFrames},
                          Field{"AdaptationFromWords", &SpeechTuning::AdaptationFromWords},
                          Field{"Beam", &SpeechTuning::Beam},
                          Field{"PhoneBeam", &SpeechTuning::PhoneBeam},
                          Field{"WordBeam", &SpeechTuning::WordBeam}};
    }

    /// Throws when the file is missing or malformed, names no warp, or its odds of heard phones do not list each phone.
    static SpeechTuning Read(const std::filesystem::path& file);
};

} // namespace Brindle
