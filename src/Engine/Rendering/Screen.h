#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <optional>

namespace Brindle {

/// The window's drawable area, in pixels from its bottom left corner. Reach it with `Global<Screen>()`.
class Screen {
public:
    /// Every layout is made for this canvas, which expands along one axis to the screen's shape.
    static constexpr Vec2 ReferenceSize{2732, 1536};
    /// Canvas pixels to one world unit in a flat scene.
    static constexpr float PixelsPerUnit = 153.6f;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    float Aspect() const { return Size().x / Size().y; }
    /// Screen pixels to one canvas pixel.
    float CanvasScale() const;
    /// The part that nothing outside the app covers; on a desktop, all of it.
    Rect SafeArea() const;

    /// For the platform. A size below one pixel is raised to it.
    void Resize(int width, int height);
    void SetSafeArea(std::optional<Rect> area);

    /// The size or the safe area has changed.
    Event<> OnResized;

private:
    int _width = 1280;
    int _height = 720;
    std::optional<Rect> _safeArea;
};

} // namespace Brindle
