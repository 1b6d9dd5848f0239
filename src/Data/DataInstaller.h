#pragma once

namespace Brindle {

class Container;
class Scene;

/// For the app-wide container, after the platform, the foundation and learning: save sections, repositories, user
/// services, A/B configurations, run history and snapshots. The layers above bind what Contracts/ declares.
void InstallData(Container& container);

/// A part of the above: each area's service over the container's IUserAppDataProvider. A scene that brings a provider
/// of its own repeats it.
void InstallUserAppDataServices(Container& container);

/// For the app-wide scene: start-up, which begins when the scene wakes, and the permission and pause services.
void InstallDataScripts(Scene& appScene);

/// For the app-wide scene: the QA console.
void InstallDebugConsole(Scene& appScene);

} // namespace Brindle
