#pragma once

#include "Engine/Assets/Sprite.h"

#include <gmock/gmock.h>

namespace Brindle {

/// A sprite of one colour.
Sprite PlainSprite(int width, int height, Color color);

/// The pixel `x` from the left and `y` from the bottom, as premultiplied 0xRRGGBBAA.
uint32_t PixelAt(const Picture& picture, int x, int y);

/// Allows for the rounding of a rasteriser.
MATCHER_P(IsPixel, rgba, "") {
    *result_listener << std::hex << arg << " for " << rgba;
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgba >> shift & 0xFF)) <= 3;
    });
}

} // namespace Brindle
