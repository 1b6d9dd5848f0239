#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class Camera;
class Image;
} // namespace Brindle

namespace Brindle::Photo {

/// A photo, and a small copy of it for the slots that show it, which costs far less to draw.
struct CapturedPhoto {
    static constexpr int ThumbnailSide = 256;

    Sprite Full;
    Sprite Thumbnail;
};

/// Takes photos of what the game's camera sees in the middle of the screen, with a flash and a shutter. A photo holds
/// the backdrop and the objects, never the flash or the controls.
class ARCameraScript final : public Component {
public:
    static constexpr float CaptureRatio = 0.5f;

    ARCameraScript(Camera& camera, Image& flashImage) : _camera(&camera), _flashImage(&flashImage) {}

    Camera& VantorCamera() const { return *_camera; }
    Vec3 Position() const;
    Vec3 Forward() const;

    /// The picture arrives three frames later, so that no frame carries the whole of its cost. Ignored while one is
    /// on its way.
    void Capture();
    bool IsCapturing() const { return _capturing; }

    /// The square's side in pixels: half the screen's width, but never more than the safe area's height.
    static int CaptureSide(Vec2 screenSize, float safeAreaHeight);

    Event<const CapturedPhoto&> OnPhotoCaptured;

private:
    Task<> CaptureAtEndOfFrame();
    void Flash();

    Camera* _camera;
    Image* _flashImage;
    bool _capturing = false;
    int _photoCount = 0;
};

} // namespace Brindle::Photo
