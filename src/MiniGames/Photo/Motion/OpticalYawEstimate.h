#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Brindle::Photo {

/// Estimates how far the camera's picture has moved sideways between two frames, by comparing grey values at shifted
/// positions. Indices are signed and sums 64-bit, so large pictures and negative shifts are safe.
class OpticalYawEstimate {
public:
    static constexpr std::array<int, 9> DimensionYaw{-4, -3, -2, -1, 0, 1, 2, 3, 4};
    static constexpr int DimensionSensitivityYaw = 64;
    static constexpr float CameraInsensitivityYaw = 0.3f;

    /// Sets the picture size; the row step and the shift unit follow from the width.
    void InitCamera(int width, int height);
    int Width() const { return _width; }
    int ShiftUnit() const { return _shiftUnit; }
    int RowStep() const { return _rowStep; }

    /// Grey values, 3 red + 6 green + blue, of RGBA bytes.
    static void GetMonochromeColorsFrom(std::span<const uint8_t> rgba, std::vector<int32_t>& frame);

    /// Takes the newest frame. The best horizontal shift in shift units, or nothing for the first frame.
    bool AddFrame(std::span<const uint8_t> rgba, int& shift);

    /// The mean difference times 1000 between the newest frame and the previous one shifted by (dx, dy) pixels.
    int64_t AccumulatePixelDifference(int dx, int dy) const;
    /// The horizontal part of the best of the 81 shifts; 0 when the frames match.
    int CalculateCurrentRotationYaw();

    /// For tests: compare two given grey frames.
    void SetFrames(std::vector<int32_t> previous, std::vector<int32_t> current);

private:
    int _width = 0;
    int _height = 0;
    int _rowStep = 16;
    int _shiftUnit = 2;
    std::array<std::vector<int32_t>, 2> _frames;
    int _current = 0;
    bool _hasPrevious = false;
    std::array<std::array<int64_t, 9>, 9> _pixelDifferenceYaw{};
};

} // namespace Brindle::Photo
