#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Hub {

/// Registers "hub_screens": the hub's buttons, settings, dialogs and sign-in screens over a night sky, with a small
/// stand-in for the hub's controller that signs in, loads the user and answers each sign-in status.
/// Also registers "language_node_upload", the tool that writes the built-in language nodes to the cloud.
void RegisterHubScreensScene(SceneLoader& scenes);

} // namespace Brindle::Hub
