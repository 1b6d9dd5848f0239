#include "App/DesktopApp.h"

#include "App/Composition.h"
#include "Platform/Desktop/DesktopShell.h"
#include "Platform/Storage/DataFolder.h"

#include <fmt/format.h>

namespace Brindle {

int RunDesktopApp(const std::function<void()>& openScene) {
    try {
        DesktopShell shell("Brindle");
        ComposeApp(PlatformOptions::ForDesktop(), DesktopShell::InstallDevices);
        openScene();
        shell.Run();
        return EXIT_SUCCESS;
    } catch (const DataFolderInUse& error) {
        // Started from a menu, nobody reads standard error; the window has closed by now, so a box of its own says it.
        fmt::print(stderr, "brindle: {}\n", error.what());
        DesktopShell::ShowError("Brindle",
                                fmt::format("{}. Please use the Brindle window that is open.", error.what()));
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brindle: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Brindle
