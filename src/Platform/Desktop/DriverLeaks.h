#pragma once

namespace Brindle {

/// Mesa and SDL's D-Bus connection keep some memory to the end. Once their libraries are unloaded, LeakSanitizer would
/// report that memory without being able to say whose it is. Does nothing in a build without the sanitizer.
void KeepDriversLoadedForLeakCheck();

} // namespace Brindle
