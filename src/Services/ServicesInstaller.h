#pragma once

namespace Brindle {

class Container;
class Scene;

/// For the app-wide container, after the data layer: analytics with its sinks, sign-in, links, the rate prompt,
/// connectivity and the performance tuner.
void InstallServices(Container& container);

/// For the app-wide scene: the analytics emitters, the marketing set-up, the permission popup and the expiry check.
void InstallServiceScripts(Scene& appScene);

/// For the app-wide scene: dialogs that take the place of the system's permission prompt, settings page, share sheet
/// and review flow. Without them, RecordedSystem answers those.
void InstallLocalDialogs(Scene& appScene);

} // namespace Brindle
