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

/// Plays one cut scene at a time, for the whole app. A game's is shown at leisure until it has been launched once.
class CutscenePlayerScript final : public Component {
public:
    void Construct(Analytics& analytics, MiniGameLoadController& miniGameLoadController, IAudioManager& audioManager,
                   CutsceneControllerScript& cutsceneController, Preferences& preferences);

    /// Cancels the one before. The command is not started yet.
    std::shared_ptr<CutscenePlayCommand> PlayCutscene(CutsceneScriptableObject cutsceneData,
                                                      const std::string& selectedScreen);
    void FastForward();
    void Stop();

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
