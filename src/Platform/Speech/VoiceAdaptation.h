#pragma once

#include "Platform/Speech/Codebooks.h"
#include "Platform/Speech/FeatureExtractor.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Brindle {

/// A stretch of frames that the free loop of phones gave to one phone.
struct PhoneSegment {
    std::string Phone;
    int FirstFrame = 0;
    int EndFrame = 0;
};

/// A word's phones and the frames that it spans.
struct SpokenWord {
    std::vector<std::string> Phones;
    int FirstFrame = 0;
    int EndFrame = 0;
};

/// Moves every mean of the acoustic model: in each stream, mean' = A mean + b.
struct MeanTransform {
    /// Stream by stream, row by row: b's element, then A's row.
    std::vector<std::vector<std::vector<double>>> Rows;

    /// The transform in the text form that the speech library reads.
    std::string ToLibraryText() const;
};

/// How fast the model comes to the voice.
struct AdaptationPace {
    /// The statistics weigh as much as this many frames at most, so that older speech gives way to newer.
    double SessionFrames = 0;
    /// One utterance counts as this many frames at most: a television or a long noise moves the model no further.
    double UtteranceFrames = 0;
    /// With fewer frames than this heard, the model stays as it is.
    double LeastFrames = 0;
    /// The model's own means count as this many frames, which hold the transform near to none until speech outweighs
    /// them.
    double PriorFrames = 0;
    /// How many of a codebook's densities share each frame.
    int Densities = 1;
};

/// Learns, from the speech that the recognizer hears, one transform of the acoustic model's means for each stream
/// that makes them fit this voice better. The words need not be known: each frame belongs to the codebook of the
/// phone that the free loop of phones gave it, and there to the densities that fit it best.
class VoiceAdaptation {
public:
    VoiceAdaptation(std::shared_ptr<const Codebooks> codebooks, const AdaptationPace& pace);

    /// The model's features for these frames: each frame's cepstrum, its change and the change of that.
    static std::vector<std::vector<float>> Features(std::span<const Cepstrum> frames);

    /// Where each of the word's phones lies in its frames: the likeliest way through them, at least three frames a
    /// phone, as the model's phones have three states. None when the word is too short for its phones.
    std::vector<PhoneSegment> Align(std::span<const std::vector<float>> features, const SpokenWord& word) const;
    /// Adds an utterance, its frames as the searches saw them. Gives the frames that it counted as.
    double Learn(std::span<const Cepstrum> frames, std::span<const PhoneSegment> phones);
    /// Adds an utterance, as the model's features (all streams, one after the other).
    double LearnFeatures(std::span<const std::vector<float>> features, std::span<const PhoneSegment> phones);
    /// The frames that the statistics weigh as.
    double Frames() const { return _frames; }
    /// None until enough speech was heard.
    std::optional<MeanTransform> Transform() const;

private:
    /// For one row of one stream: the weighted outer products of the extended means, and their products with the
    /// frames' values.
    struct RowStatistics {
        std::vector<double> G;
        std::vector<double> K;
    };
    using Statistics = std::vector<std::vector<RowStatistics>>;

    Statistics Empty() const;
    /// The log likelihood of the values under one density, less the part that all densities share.
    double Fit(std::span<const float> values, int codebook, int stream, int density) const;

    std::shared_ptr<const Codebooks> _codebooks;
    AdaptationPace _pace;
    Statistics _statistics;
    /// The statistics of one frame that fits the model's means as they are, on average.
    Statistics _prior;
    double _frames = 0;
    /// Of each density, in the codebooks' order: the sum of the logs of its variances.
    std::vector<double> _logDeterminants;
};

} // namespace Brindle
