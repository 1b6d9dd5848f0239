/*
 * Gives tests real pixels to look at, drawn offscreen. The scene, camera and sprite are member
 * initialisers, so they exist before the constructor's body turns on offscreen rendering and sizes
 * the screen. A test then adds squares and compares captured pixels with the colours here.
 */
#pragma once

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Platform/Headless/OffscreenRendering.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"

namespace Brindle {

/// A scene with a camera, on a screen of 100 x 100 pixels that shows ten units each way.
class RenderingTest : public EngineTest {
protected:
    // These are laid out as 0xRRGGBBAA.
    static constexpr uint32_t Red = 0xFF0000FF;
    static constexpr uint32_t Green = 0x00FF00FF;
    static constexpr uint32_t Blue = 0x0000FFFF;
    static constexpr uint32_t White = 0xFFFFFFFF;
    static constexpr uint32_t Black = 0x000000FF;
    // Differs from Black in its alpha, which is zero as well.
    static constexpr uint32_t Nothing = 0;

    RenderingTest() {
        UseOffscreenRendering();
        Global<Screen>().Resize(100, 100);
        MainCamera.Fit = ViewFit::Height;
    }

    /// Two units wide and high.
    SpriteRenderer& AddSquare(uint32_t rgba, Vec3 position = {}, SceneObject* parent = nullptr) {
        SceneObject& object = (parent != nullptr ? *parent : World.Root()).CreateChild("Square");
        auto& square = object.SetLocalPosition(position).AddComponent<SpriteRenderer>(WhiteSprite);
        square.Size = {2, 2};
        // The shift drops the alpha: 0x00FF00FF becomes 0x00FF00.
        square.Tint = Color::FromRgb(rgba >> 8);
        return square;
    }

    static uint32_t ScreenPixel(int x = 50, int y = 50) { return PixelAt(Global<Renderer>().CaptureScreen(), x, y); }
    static Picture Paint(const std::function<void(DrawList&)>& draw) {
        return Global<Renderer>().Capture(100, 100, draw);
    }

    // Must stay above the camera, which is created in this scene while the members are initialised
    // in order.
    Scene& World = LoadScene();
    Camera& MainCamera = World.CreateScript<Camera>("Camera");
    Sprite WhiteSprite = PlainSprite(4, 4, Color::White());
};

} // namespace Brindle
