#include "App/DesktopApp.h"

#include "App/Composition.h"
#include "Platform/Desktop/DesktopShell.h"

#include <fmt/format.h>

namespace Brindle {

int RunDesktopApp(const std::function<void()>& openScene) {
    try {
        DesktopShell shell("Brindle");
        ComposeApp(PlatformOptions::ForDesktop(), DesktopShell::InstallDevices);
        openScene();
        shell.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brindle: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Brindle
