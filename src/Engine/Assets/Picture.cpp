/*
 * Converts between PNG files and premultiplied RGBA pixels, and halves pictures. FromPng checks
 * the size that the header states before it allocates, then decodes and premultiplies; ToPng
 * undoes that on a copy, because PNG stores straight alpha. Failures in libpng surface as
 * std::runtime_error through PngImage::Check.
 */
#include "Engine/Assets/Picture.h"

#include <algorithm>
#include <png.h>
#include <stdexcept>
#include <string>

namespace Brindle {
namespace {

constexpr png_uint_32 LargestSide = 16384;
/// Deflate makes at most 1032 bytes of one, and a pixel of one bit becomes four bytes: what a file can hold at most.
constexpr std::uint64_t LargestExpansion = 1032 * 32;
constexpr int Solid = 255;

// Adding half the divisor rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
// Solid pixels would not change and are skipped.
void Premultiply(Bytes& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (const int alpha = pixel[3]; alpha != Solid) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + Solid / 2) / Solid);
            }
        }
    }
}

void Unpremultiply(Bytes& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        // Alpha 0 would divide by zero. The rounding loss of Premultiply remains: 100 at alpha 128
        // comes back as 199, not 200. The cap matters for a channel above its alpha, as 130 at 128
        // would give 259 and wrap in a byte.
        if (const int alpha = pixel[3]; alpha != Solid && alpha != 0) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] =
                    static_cast<std::uint8_t>(std::min(Solid, (pixel[channel] * Solid + alpha / 2) / alpha));
            }
        }
    }
}

/// libpng's record of a file, released on every path.
struct PngImage : png_image {
    // libpng requires a zeroed record with its version set. Copying is deleted because two records
    // would free the same state.
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (succeeded == 0) {
            throw std::runtime_error(std::string("bad PNG picture: ") + message);
        }
    }
};

} // namespace

Picture::Picture(int width, int height)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height * BytesPerPixel) {}

Picture Picture::FromPng(std::span<const std::uint8_t> file) {
    PngImage image;
    image.Check(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    if (image.width > LargestSide || image.height > LargestSide) {
        throw std::runtime_error("bad PNG picture: too large");
    }
    // Widened to 64 bits before multiplying. A 100-byte file may claim at most 100 * 33024 =
    // 3302400 bytes, which is 825600 pixels.
    if (std::uint64_t{image.width} * image.height * BytesPerPixel > file.size() * LargestExpansion) {
        throw std::runtime_error("bad PNG picture: larger than its file can hold");
    }
    // Set between the two read calls, this makes libpng convert any kind of PNG to the four bytes
    // that Pixels holds.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    image.Check(png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr));
    Premultiply(picture.Pixels);
    return picture;
}

Bytes Picture::ToPng() const {
    Bytes straight = Pixels;
    Unpremultiply(straight);

    PngImage image;
    image.width = static_cast<png_uint_32>(Width);
    image.height = static_cast<png_uint_32>(Height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound worked out from the width, height and format set above. The write replaces it
    // with the true size, to which the file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    image.Check(png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr));
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

bool Picture::IsOpaque() const {
    for (const std::uint8_t *pixel = Pixels.data(), *end = pixel + Pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] != Solid) {
            return false;
        }
    }
    // An empty picture has no pixel that fails the test, yet does not count as opaque.
    return !IsEmpty();
}

Picture Picture::Halved() const {
    Picture half((Width + 1) / 2, (Height + 1) / 2);
    std::uint8_t* out = half.Pixels.data();
    for (int y = 0; y < Height; y += 2) {
        const std::uint8_t* upper = At(0, y);
        const std::uint8_t* lower = At(0, std::min(y + 1, Height - 1));
        for (int x = 0; x < Width; x += 2) {
            const int left = x * BytesPerPixel;
            // At an odd width the last column stands in for its missing neighbour, as the last row
            // does above: 5 pixels become 3. Averaging premultiplied values keeps clear pixels
            // from tinting the edges.
            const int right = x + 1 < Width ? left + BytesPerPixel : left;
            for (int channel = 0; channel < BytesPerPixel; ++channel) {
                const int sum =
                    upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace Brindle
