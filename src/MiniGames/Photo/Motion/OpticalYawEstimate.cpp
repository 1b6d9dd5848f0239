/*
 * Finds the sideways movement between two camera frames by trying a grid of shifts and keeping the
 * one with the smallest grey difference. `InitCamera` must set the size first; `AddFrame` then
 * converts each picture and compares it with the one before. Two buffers take turns as current and
 * previous, so no frame is copied.
 */
#include "MiniGames/Photo/Motion/OpticalYawEstimate.h"

#include <cmath>
#include <limits>

namespace Brindle::Photo {

void OpticalYawEstimate::InitCamera(int width, int height) {
    _width = width;
    _height = height;
    // Only some rows are compared, to limit the work. A width of 648 gives a row step of 195 and a
    // shift unit of 10, so the search reaches 40 pixels each way.
    _rowStep = std::max(1, static_cast<int>(std::ceil(CameraInsensitivityYaw * static_cast<float>(width))));
    _shiftUnit = width / DimensionSensitivityYaw;
    if (_shiftUnit < 3) {
        _shiftUnit = 2;
    }
    _hasPrevious = false;
}

void OpticalYawEstimate::GetMonochromeColorsFrom(std::span<const uint8_t> rgba, std::vector<int32_t>& frame) {
    frame.resize(rgba.size() / 4);
    for (size_t pixel = 0; pixel < frame.size(); ++pixel) {
        const uint8_t* color = &rgba[pixel * 4];
        frame[pixel] = 3 * color[0] + 6 * color[1] + color[2];
    }
}

bool OpticalYawEstimate::AddFrame(std::span<const uint8_t> rgba, int& shift) {
    const size_t pixels = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    // On this early return, as for the first frame, `shift` is left untouched; callers must check
    // the result before using it.
    if (_width <= 0 || rgba.size() < pixels * 4) {
        return false;
    }
    if (_frames[_current].size() != pixels) {
        _frames = {std::vector<int32_t>(pixels), std::vector<int32_t>(pixels)};
        _current = 0;
        _hasPrevious = false;
    }
    GetMonochromeColorsFrom(rgba.first(pixels * 4), _frames[_current]);
    const bool hasShift = _hasPrevious;
    if (hasShift) {
        // Must run before the buffers swap below, while `_current` still names the newest frame.
        shift = CalculateCurrentRotationYaw();
    }
    _hasPrevious = true;
    _current = 1 - _current;
    return hasShift;
}

void OpticalYawEstimate::SetFrames(std::vector<int32_t> previous, std::vector<int32_t> current) {
    _current = 0;
    _frames[0] = std::move(current);
    _frames[1] = std::move(previous);
    _hasPrevious = true;
}

int64_t OpticalYawEstimate::AccumulatePixelDifference(int dx, int dy) const {
    const std::vector<int32_t>& current = _frames[_current];
    const std::vector<int32_t>& previous = _frames[1 - _current];
    const int64_t width = _width;
    const auto currentSize = static_cast<int64_t>(current.size());
    const auto previousSize = static_cast<int64_t>(previous.size());
    int64_t sum = 0;
    // Starting at 1 avoids a division by zero when no pixel pair was compared. Differences of 10,
    // 20 and 30 thus give 60 * 1000 / 4 = 15000.
    int64_t count = 1;
    // The row loop has no bound of its own: it ends through the returns inside the pixel loop, so
    // the width must be positive. `AddFrame` ensures this.
    for (int64_t y = 0;; y += _rowStep) {
        for (int64_t x = 0; x < width; ++x) {
            const int64_t i = x + width * y;
            if (i >= currentSize) {
                return sum * 1000 / count;
            }
            const int64_t j = (x + dx) + width * (y + dy);
            if (j >= previousSize) {
                return sum * 1000 / count;
            }
            if (x + dx > width) {
                break;
            }
            if (x + dx < 0) {
                x -= dx;
                continue;
            }
            if (y + dy > _height) {
                break;
            }
            if (y + dy < 0) {
                y -= dy;
                continue;
            }
            if (i >= 0 && j >= 0) {
                sum += std::abs(static_cast<int64_t>(current[i]) - previous[j]);
                ++count;
            }
        }
    }
}

int OpticalYawEstimate::CalculateCurrentRotationYaw() {
    int64_t minimum = std::numeric_limits<int64_t>::max();
    size_t best = 0;
    for (size_t i = 0; i < DimensionYaw.size(); ++i) {
        for (size_t j = 0; j < DimensionYaw.size(); ++j) {
            // Vertical shifts are tried too, so that up and down movement doesn't spoil the
            // sideways match; only the horizontal index is kept.
            const int64_t difference =
                AccumulatePixelDifference(_shiftUnit * DimensionYaw[i], _shiftUnit * DimensionYaw[j]);
            _pixelDifferenceYaw[i][j] = difference;
            if (difference < minimum) {
                minimum = difference;
                best = i;
            }
        }
    }
    // In a uniformly coloured picture all shifts score 0 and the first would win, reporting -4 for
    // a still camera. A zero minimum therefore counts as no movement.
    return minimum == 0 ? 0 : DimensionYaw[best];
}

} // namespace Brindle::Photo
