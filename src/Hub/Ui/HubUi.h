#pragma once

namespace Brindle {
class Scene;
}

namespace Brindle::Hub {

/// Adds to the app-wide scene what serves every scene: the audio manager (bound as `IAudioManager`), the processing of
/// earned coins and the saved switch of the QA console.
void InstallHubUiServices(Scene& app);

/// Adds the buttons round the map (hidden until `WrapperUIScript::ShowMainUIElements`), the settings they open, the
/// dialogs about the locked location and too few coins, the QA panel, the console's hidden tap area and the device id.
/// Binds `WrapperUIScript`.
void AddHubUi(Scene& hub);

} // namespace Brindle::Hub
