/*
 * Keeps the latest samples in a fixed-size ring behind one mutex. Reset gives the ring its size,
 * and until then Write drops what it gets. Each method locks for itself, so two calls in a row may
 * see different states.
 */
#include "Engine/Audio/Microphone.h"

#include <algorithm>
#include <cmath>

namespace Brindle {

void CaptureRing::Reset(int frequency, int length) {
    const std::scoped_lock lock(_mutex);
    _samples.assign(std::max(length, 0), 0.0f);
    _frequency = frequency;
    _position = 0;
}

void CaptureRing::Write(std::span<const float> samples) {
    const std::scoped_lock lock(_mutex);
    if (_samples.empty()) {
        return;
    }
    for (const float sample : samples) {
        // NaN is tested first because clamp's comparisons would let it through.
        _samples[_position] = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
        _position = (_position + 1) % static_cast<int>(_samples.size());
    }
}

int CaptureRing::Frequency() const {
    const std::scoped_lock lock(_mutex);
    return _frequency;
}

int CaptureRing::Length() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_samples.size());
}

int CaptureRing::Position() const {
    const std::scoped_lock lock(_mutex);
    return _position;
}

std::vector<float> CaptureRing::Read(int start, int count) const {
    std::vector<float> block(std::max(count, 0));
    const std::scoped_lock lock(_mutex);
    if (const auto length = static_cast<int>(_samples.size()); length > 0) {
        // In C++ the remainder keeps the sign of `start`, so the length is added: in a ring of 10,
        // -3 becomes 7 and 23 becomes 3.
        const int first = (start % length + length) % length;
        for (std::size_t index = 0; index < block.size(); ++index) {
            block[index] = _samples[(first + index) % length];
        }
    }
    return block;
}

} // namespace Brindle
