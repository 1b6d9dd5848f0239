/*
 * Makes plain sprites and reads single pixels for image checks.
 */
#include "Support/Pixels.h"

namespace Brindle {

Sprite PlainSprite(int width, int height, Color color) {
    // Premultiplied: full red at alpha 0.5 becomes 127, 0, 0, 127.
    const glm::u8vec4 bytes = Vec4(color.R, color.G, color.B, 1) * color.A * 255.0f;
    Picture picture(width, height);
    for (size_t index = 0; index < picture.Pixels.size(); ++index) {
        picture.Pixels[index] = bytes[static_cast<int>(index % Picture::BytesPerPixel)];
    }
    return Sprite::FromPicture(std::move(picture));
}

uint32_t PixelAt(const Picture& picture, int x, int y) {
    // Rows are stored from the top, so in a height of 4, y 0 reads row 3.
    const uint8_t* bytes = picture.At(x, picture.Height - 1 - y);
    return uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

} // namespace Brindle
