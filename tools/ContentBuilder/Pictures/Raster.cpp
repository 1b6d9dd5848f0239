/*
 * Draws SVG text into pixels with librsvg and Cairo, and copies finished pictures onto larger
 * pages. Rasterize lets Cairo paint straight into the picture's own memory and then reorders the
 * bytes in place. PasteWithPadding works on such results and knows nothing of SVG.
 */
#include "Pictures/Raster.h"

#include "Frame/ContentError.h"

#include <algorithm>
#include <cstring>
#include <librsvg/rsvg.h>
#include <memory>

namespace Brindle {
namespace {

// Takes over `error`, which may be null, as when an SVG has no usable size. The message is copied
// first, because clearing the error frees it.
[[noreturn]] void Fail(const std::string& origin, GError* error) {
    const std::string reason = error != nullptr ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw ContentError(origin, reason);
}

/// Cairo keeps a pixel as one native number, with alpha on top and blue at the bottom.
void ToRgba(Picture& picture) {
    // Shifting the whole number works for either byte order: 0x80402010 becomes the bytes 40, 20,
    // 10, 80. Colours stay multiplied by alpha, as Cairo stores them.
    for (std::uint8_t *pixel = picture.Pixels.data(), *end = pixel + picture.Pixels.size(); pixel != end; pixel += 4) {
        std::uint32_t packed = 0;
        std::memcpy(&packed, pixel, sizeof packed);
        pixel[0] = static_cast<std::uint8_t>(packed >> 16);
        pixel[1] = static_cast<std::uint8_t>(packed >> 8);
        pixel[2] = static_cast<std::uint8_t>(packed);
        pixel[3] = static_cast<std::uint8_t>(packed >> 24);
    }
}

} // namespace

Picture Rasterize(const std::string& svg, int width, int height, const std::string& origin) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    RsvgRectangle viewport{};
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height)) {
        Fail(origin, error);
    }

    // Declared before the surface, which borrows its pixels, so that it is destroyed after it.
    Picture picture(width, height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(picture.Pixels.data(), CAIRO_FORMAT_ARGB32, width, height,
                                            width * Picture::BytesPerPixel),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // The two factors may differ slightly, since page layout rounds each side up by itself: 101 by
    // 50 drawn to 104 by 52 is scaled by about 1.03 and 1.04.
    cairo_scale(context.get(), width / viewport.width, height / viewport.height);
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        Fail(origin, error);
    }
    // Cairo may hold back drawing until the surface is finished, so the pixels must not be read
    // before this.
    cairo_surface_finish(surface.get());
    ToRgba(picture);
    return picture;
}

// Needs a picture of at least one pixel and `padding` free pixels around it on the page. Without
// padding it is a plain copy.
void PasteWithPadding(Picture& page, const Picture& picture, int x, int y, int padding) {
    constexpr std::size_t PixelSize = Picture::BytesPerPixel;
    for (int row = -padding; row < picture.Height + padding; ++row) {
        // Rows outside the picture repeat its first or last row. As they get side padding too, the
        // corners are filled with the corner pixels.
        const int sourceRow = std::clamp(row, 0, picture.Height - 1);
        std::memcpy(page.At(x, y + row), picture.At(0, sourceRow), picture.Width * PixelSize);
        for (int step = 0; step < padding; ++step) {
            std::memcpy(page.At(x - 1 - step, y + row), picture.At(0, sourceRow), PixelSize);
            std::memcpy(page.At(x + picture.Width + step, y + row), picture.At(picture.Width - 1, sourceRow),
                        PixelSize);
        }
    }
}

} // namespace Brindle
