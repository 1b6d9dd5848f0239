#pragma once

#include "Engine/Core/Math.h"

namespace Brindle {

/// The device's rotation rate sensor, as the attitude it integrates.
class IGyroscope {
public:
    virtual ~IGyroscope() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsRunning() const = 0;
    virtual void SetRunning(bool isRunning) = 0;
    /// In the convention of a handheld: a camera rig turned by (90, 180, 0) degrees, whose camera takes this times
    /// (0, 0, 1, 0), looks level along +z when the device is held upright facing forward.
    virtual Quat Attitude() const = 0;
};

/// The device's acceleration in units of gravity, in the device's frame: x right, y up, z out of the screen.
class IAccelerometer {
public:
    virtual ~IAccelerometer() = default;

    virtual bool IsSupported() const = 0;
    virtual Vec3 Acceleration() const = 0;
};

/// For a machine that has no accelerometer: it reads as a device lying still on its back.
class NullAccelerometer final : public IAccelerometer {
public:
    bool IsSupported() const override { return false; }
    Vec3 Acceleration() const override { return {0, 0, -1}; }
};

} // namespace Brindle
