#pragma once

namespace Brindle {

enum class ImageType {
    Simple,
    /// The sprite's border keeps its size and the middle stretches.
    Sliced,
    /// The sprite repeats at its own size, from the bottom left.
    Tiled,
    /// Only `FillAmount` of the sprite shows.
    Filled,
};

enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// How a sprite covers a rectangle.
struct ImageStyle {
    ImageType Type = ImageType::Simple;
    /// The size of one of the sprite's pixels in the rectangle's units, for borders and tiles.
    float PixelSize = 1;
    FillMethod Fill = FillMethod::FromLeft;
    float FillAmount = 1;
    /// Where a radial fill starts, in degrees clockwise from the top.
    float FillStartAngle = 0;
};

} // namespace Brindle
