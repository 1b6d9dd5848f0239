#pragma once

#include "Engine/Assets/Bytes.h"

#include <cstddef>

namespace Brindle {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), with premultiplied alpha.
struct Picture {
    static constexpr int BytesPerPixel = 4;

    int Width = 0;
    int Height = 0;
    Bytes Pixels;

    Picture() = default;
    /// A transparent picture.
    Picture(int width, int height);

    /// Throws std::runtime_error, with the reason, unless the bytes are a sound PNG file.
    static Picture FromPng(std::span<const std::uint8_t> file);
    Bytes ToPng() const;

    bool IsEmpty() const { return Pixels.empty(); }
    bool IsOpaque() const;
    /// Half as wide and high, rounded up; each pixel is the mean of four.
    Picture Halved() const;

    std::uint8_t* At(int x, int y) { return Pixels.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + Offset(x, y); }

    bool operator==(const Picture&) const = default;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * BytesPerPixel; }
};

} // namespace Brindle
