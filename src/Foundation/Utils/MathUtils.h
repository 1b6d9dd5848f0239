#pragma once

namespace Brindle::MathUtils {

/// Maps a value linearly from one range to another, without clamping.
constexpr float MinmaxNormalize(float value, float min, float max, float newMin, float newMax) {
    return (value - min) / (max - min) * (newMax - newMin) + newMin;
}

} // namespace Brindle::MathUtils
