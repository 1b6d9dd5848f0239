/*
 * Keeps the drawable size at one pixel or more, and invokes OnResized from Resize when the size
 * really changed, but from SetSafeArea on each call.
 */
#include "Engine/Rendering/Screen.h"

#include <algorithm>

namespace Brindle {

float Screen::CanvasScale() const {
    const Vec2 scales = Size() / ReferenceSize;
    // A 2732 by 3072 screen gives min(1, 2) = 1, so the canvas gains height.
    return std::min(scales.x, scales.y);
}

Rect Screen::SafeArea() const {
    return _safeArea.value_or(Rect{{0, 0}, Size()});
}

void Screen::Resize(int width, int height) {
    const Vec2 before = Size();
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    if (Size() != before) {
        OnResized.Invoke();
    }
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    _safeArea = area;
    OnResized.Invoke();
}

} // namespace Brindle
