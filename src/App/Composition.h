#pragma once

#include "Engine/Injection/Container.h"
#include "Platform/PlatformInstaller.h"

namespace Brindle {

/// Registers every scene and builds the app-wide objects and services in the running engine. `devices` binds what
/// differs between a window and a headless run. It comes last, so a test can also replace bindings there.
void ComposeApp(const PlatformOptions& platform, const Installer& devices);

/// Opens the scene that the app starts in.
void OpenFirstScene();

} // namespace Brindle
