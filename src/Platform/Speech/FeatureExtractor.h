#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

struct fe_s;

namespace Brindle {

/// One hundredth of a second of sound, as the acoustic model sees it.
using Cepstrum = std::array<float, 13>;

/// Describes speech as if a larger speaker had said it. The acoustic model knows only adults, and a child's shorter
/// throat raises every resonance by much the same factor: the warp.
class FeatureExtractor {
public:
    explicit FeatureExtractor(float warp);

    /// The result does not depend on the loudness, and little on the microphone.
    std::vector<Cepstrum> Extract(std::span<const float> samples);

private:
    float _warp;
    std::shared_ptr<fe_s> _frontEnd;
};

} // namespace Brindle
