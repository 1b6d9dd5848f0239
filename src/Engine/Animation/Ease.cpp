/*
 * Turns linear progress into an eased amount. EaseIn spells out just the In form of each family,
 * and Evaluate derives Out and InOut from it by mirroring. This rests on the order of the Ease
 * enum: Linear first, then In, Out and InOut for each family, in the order of Family.
 */
#include "Engine/Animation/Ease.h"

#include "Engine/Core/Math.h"

namespace Brindle {

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

/// A ball that is dropped and bounces three times, each time to a quarter of the height.
float Drop(float t) {
    // The arcs are 1, 1, 0.5 and 0.25 wide, 2.75 in sum. Each equals 1 at its edges, so they join
    // without a step.
    const float time = t * 2.75f;
    const auto arc = [time](float peakTime, float halfWidth) {
        return 1 - halfWidth * halfWidth + (time - peakTime) * (time - peakTime);
    };
    return time < 1 ? arc(0, 1) : time < 2 ? arc(1.5f, 0.5f) : time < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Family::Bounce: return 1 - Drop(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float progress) {
    // The ends skip the formulas, since Expo gives 2^-10 at 0, not 0.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) {
        return Clamp01(progress);
    }
    // OutCubic is 8, so index is 7: family 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
    case 0: return EaseIn(family, progress);
    case 1: return 1 - EaseIn(family, 1 - progress);
    default: return progress < 0.5f ? EaseIn(family, 2 * progress) / 2 : 1 - EaseIn(family, 2 - 2 * progress) / 2;
    }
}

} // namespace Brindle
