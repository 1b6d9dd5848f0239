#pragma once

namespace Brindle {

class Scene;

/// Who answers the system's dialogs: the platform's stand-ins, which a test can script, or the app's own on-screen
/// ones, as in the shipped app.
enum class SystemDialogs { Platform, OnScreen };

/// Installs the app-wide layers from the foundation up to the services, with their scripts, in the order the app
/// installs them, so that every harness that stops at the services starts the same app.
void InstallAppLayersUpToServices(Scene& app, SystemDialogs dialogs = SystemDialogs::Platform);

} // namespace Brindle
