#pragma once

namespace Brindle {

/// Lets the renderer make captures without a display. No graphics library is loaded before the first one.
void UseOffscreenRendering();

} // namespace Brindle
