/*
 * Reads back the window's framebuffer through OpenGL and counts the pixels in which two pictures
 * differ. The reading needs a GL context that is current on the calling thread, because the
 * function is looked up through SDL at run time.
 */
#pragma once

#include "Engine/Assets/Picture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace Brindle {

/// Pixels where some channel differs by more than `tolerance`.
inline int CountDifferentPixels(const Picture& a, const Picture& b, int tolerance) {
    int count = 0;
    // Only the size of `a` bounds the walk, so `b` must be at least as large.
    for (size_t pixel = 0; pixel + 4 <= a.Pixels.size(); pixel += 4) {
        for (size_t channel = 0; channel < 4; ++channel) {
            if (std::abs(int{a.Pixels[pixel + channel]} - int{b.Pixels[pixel + channel]}) > tolerance) {
                ++count;
                break;
            }
        }
    }
    return count;
}

/// What the window shows, top row first, from its bottom left corner.
inline Picture WindowPixels(int width, int height) {
    using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    const auto readPixels = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    Picture picture(width, height);
    readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    Picture upright(width, height);
    const auto row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // OpenGL gives the bottom row first: with a height of 3, row 0 goes to row 2.
        std::ranges::copy(std::span(picture.Pixels).subspan(static_cast<size_t>(y) * row, row),
                          upright.Pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
    return upright;
}

} // namespace Brindle
