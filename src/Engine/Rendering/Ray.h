#pragma once

#include "Engine/Core/Math.h"

namespace Brindle {

/// A half line. `Direction` has length 1.
struct Ray {
    Vec3 Origin;
    Vec3 Direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

} // namespace Brindle
