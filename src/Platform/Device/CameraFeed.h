#pragma once

#include <cstdint>
#include <span>

namespace Brindle {

/// The device's back camera as a live picture. A desktop binds none.
class ICameraFeed {
public:
    virtual ~ICameraFeed() = default;

    virtual bool HasCamera() const = 0;
    /// Asks for a picture of about that size; the camera may give another.
    virtual void Play(int width, int height, int framesPerSecond) = 0;
    virtual void Stop() = 0;
    /// 0 until the first picture.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// RGBA bytes, the top row first.
    virtual std::span<const uint8_t> Pixels() const = 0;
    /// Clockwise degrees by which the picture must be turned to stand upright.
    virtual int RotationAngle() const = 0;
    virtual bool IsVerticallyMirrored() const = 0;
};

} // namespace Brindle
