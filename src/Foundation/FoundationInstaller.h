#pragma once

namespace Brindle {

class Container;
class Scene;

/// For the app-wide container: scene navigation, the app's tick registry, the game ids and the hub's game data. It
/// also gives every scene loaded afterwards its SceneTickables.
void InstallFoundation(Container& container);

/// For the app-wide scene, whose container must hold the platform's FileStore and IDeviceInformation: crash reports
/// go to the data folder, and ExceptionThrowerScript gets its instance.
void InstallCrashReporting(Scene& appScene);

} // namespace Brindle
