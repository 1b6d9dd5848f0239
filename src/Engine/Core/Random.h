#pragma once

#include <cstdint>

namespace Brindle {

/// A small seedable generator that gives the same numbers everywhere. Never use it for secrets.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();

    /// From `min` up to but not including `maxExclusive`; `min` when the range is empty.
    int Range(int min, int maxExclusive);
    float Range(float min, float max);

    /// From 0 up to but not including 1.
    float Value();

private:
    uint64_t _state;
};

/// The app's shared generator.
namespace Random {

RandomSource& Shared();
void Seed(uint64_t seed);

inline int Range(int min, int maxExclusive) {
    return Shared().Range(min, maxExclusive);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline float Value() {
    return Shared().Value();
}

} // namespace Random

} // namespace Brindle
