/*
 * Steps one 64-bit counter and scrambles it into every output; ranges and fractions all draw on
 * that stream, so one extra draw shifts all later results.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Global.h"

namespace Brindle {

// The SplitMix64 sequence.
uint64_t RandomSource::Next() {
    _state += 0x9E3779B97F4A7C15;
    uint64_t mixed = _state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomSource::Range(int min, int maxExclusive) {
    // Returns before Next, so an empty range uses up no number.
    if (maxExclusive <= min) {
        return min;
    }
    // Widening first keeps the subtraction from overflowing: -2000000000 to 2000000000 gives
    // 4000000000, which no 32-bit int holds.
    const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomSource::Value() {
    // The 24 bits kept fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

RandomSource& Random::Shared() {
    return Global<RandomSource>();
}

void Random::Seed(uint64_t seed) {
    Shared() = RandomSource(seed);
}

} // namespace Brindle
