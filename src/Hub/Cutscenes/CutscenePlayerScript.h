#pragma once

#include "Engine/Scene/Component.h"
#include "Hub/Cutscenes/CutsceneData.h"

namespace Brindle {
class Analytics;
class IAudioManager;
class Preferences;
} // namespace Brindle

namespace Brindle::Hub {

class CutsceneControllerScript;
class CutscenePlayCommand;
class MiniGameLoadController;

/// Plays one cut scene at a time, for the whole app.
class CutscenePlayerScript final : public Component {
public:
    /// A frame's hold until its game has been launched once.
    float FrameDurationInSeconds = 3;

    void Construct(Analytics& analytics, MiniGameLoadController& miniGameLoadController, IAudioManager& audioManager,
                   CutsceneControllerScript& cutsceneController, Preferences& preferences);

    /// Cancels the one before. The command is not started yet.
    std::shared_ptr<CutscenePlayCommand> PlayCutscene(CutsceneScriptableObject cutsceneData,
                                                      const std::string& selectedScreen);
    /// Skips the current one, if it runs.
    void FastForward();

protected:
    void OnDestroy() override;

private:
    Analytics* _analytics = nullptr;
    MiniGameLoadController* _miniGameLoadController = nullptr;
    IAudioManager* _audioManager = nullptr;
    CutsceneControllerScript* _cutsceneController = nullptr;
    Preferences* _preferences = nullptr;
    std::shared_ptr<CutscenePlayCommand> _currentCutscenePlayCommand;
};

} // namespace Brindle::Hub
