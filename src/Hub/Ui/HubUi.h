#pragma once

namespace Brindle {
class Scene;
}

namespace Brindle::Hub {

/// Adds to the app-wide scene what serves every scene beside the audio manager (`InstallAudioManager`): the processing
/// of earned coins, the saved switch of the QA console and the choice of English as the app's language.
void InstallHubUiServices(Scene& app);

/// Adds the buttons round the map, the settings they open, the dialogs about the locked location and too few coins, the
/// QA panel, the console's hidden tap area and the device id. Binds `WrapperUIScript`. The buttons stay hidden until
/// the map is shown to a child who has seen it before, or until `WrapperUIScript::ShowMainUIElements`.
void AddHubUi(Scene& hub);

} // namespace Brindle::Hub
