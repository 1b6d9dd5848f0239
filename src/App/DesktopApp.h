#pragma once

#include <functional>

namespace Brindle {

/// Runs the app in a window, starting with `openScene`, and gives the process's exit code.
int RunDesktopApp(const std::function<void()>& openScene);

} // namespace Brindle
