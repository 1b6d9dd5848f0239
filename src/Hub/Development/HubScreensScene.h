#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Hub {

/// Registers "hub_screens": the hub's buttons, settings, dialogs and sign-in screens over a night sky, with a small
/// stand-in for the hub's controller that signs in, loads the user and answers each sign-in status.
void RegisterHubScreensScene(SceneLoader& scenes);

} // namespace Brindle::Hub
